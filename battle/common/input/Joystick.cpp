/*
 * Turns one finger's touch into a stick value between -1 and 1 on each axis and hands it to a
 * unit's movement input. Pointer events reach the widget, which places the handle and stores
 * Value; Joystick passes that Value through its processor into the MoveData when asked, and leaves
 * the MoveData as it is while processor or widget is missing. The movement widget wraps the base
 * handlers with opacity, an arrow and a run indicator, and shares their HasTouch and pointer id to
 * tell the tracked finger from others.
 */
#include "battle/common/input/Joystick.h"

#include "battle/common/input/GlobalInjection.h"
#include "battle/common/signals/MovementSignals.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::battle::input {
namespace {

constexpr float kJoystickMarkerFade = 0.21f;

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

// --- JoystickWidget ---------------------------------------------------------------------------------

void JoystickWidget::Start() {
    _Canvas = GetComponentInParent<engine::Canvas>(true);
    _CanvasGroup = GetComponentInParent<engine::CanvasGroup>(true);
    // Where the container returns after a touch; its z is also kept while the container sits under
    // a finger.
    if (JoystickContainer) _StartJoystickPosition = JoystickContainer->transform()->position();
}

void JoystickWidget::OnPointerDown(engine::PointerEventData& eventData) {
    if (HasTouch) return;
    HasTouch = true;
    _PointerID = eventData.pointerId;
    // Kept so that a loss of focus can end the touch with an event that carries the tracked
    // finger's id.
    _LastEventData = eventData;
    if (JoystickContainer)
        JoystickContainer->transform()->set_position(
            {eventData.position.x, eventData.position.y, _StartJoystickPosition.z});
    // The container has just moved under the finger, so the offset is zero and the value starts at
    // (0, 0). Placing the handle before the move would measure from the old centre.
    PlaceHandle(eventData.position);
}

void JoystickWidget::OnDrag(engine::PointerEventData& eventData) {
    if (!HasTouch || eventData.pointerId != _PointerID) return;
    _LastEventData = eventData;
    PlaceHandle(eventData.position);
}

void JoystickWidget::OnPointerUp(engine::PointerEventData& eventData) {
    if (!HasTouch || eventData.pointerId != _PointerID) return;
    Release();
}

void JoystickWidget::OnApplicationFocus(bool focused) {
    // The call is virtual, so a derived widget's own release work, such as starting its fade, runs
    // here too.
    if (!focused && HasTouch) OnPointerUp(_LastEventData);
}

void JoystickWidget::OnDisable() {
    // Read before the flag is cleared. Without a touch the container is left where it is, since
    // the stored start position is still zero if Start has not run.
    const bool tracked = HasTouch;
    HasTouch = false;
    if (JoystickContainer && tracked) JoystickContainer->transform()->set_position(_StartJoystickPosition);
    if (HandleRoot && JoystickContainer)
        HandleRoot->transform()->set_position(JoystickContainer->transform()->position());
    Value = {0, 0, 0};
    _PointerID = 0;
}

void JoystickWidget::Release() {
    HasTouch = false;
    // The container goes back first, because the handle is then set to wherever the container
    // stands.
    if (JoystickContainer) JoystickContainer->transform()->set_position(_StartJoystickPosition);
    if (HandleRoot && JoystickContainer)
        HandleRoot->transform()->set_position(JoystickContainer->transform()->position());
    Value = {0, 0, 0};
}

void JoystickWidget::PlaceHandle(engine::Vector2 point) {
    const float radius = MaxOffsetRadius();
    if (!JoystickContainer || radius <= 0) return;
    const engine::Vector3 centre = JoystickContainer->transform()->position();
    engine::Vector2 offset = (point - Flat(centre)) / radius;
    // With radius 100 and centre (200, 200), a finger at (350, 200) gives (1.5, 0), cut to (1, 0),
    // and the handle stops at (300, 200). A finger at (230, 240) gives (0.3, 0.4) and is followed
    // exactly.
    if (offset.magnitude() > 1) offset = offset.normalized();
    Value = {offset.x, offset.y, 0};
    if (HandleRoot)
        HandleRoot->transform()->set_position(
            {centre.x + offset.x * radius, centre.y + offset.y * radius, centre.z});
}

void JoystickWidget::RemapReferences(const engine::ObjectRemap& remap) {
    UIWidget::RemapReferences(remap);
    remap(HandleRoot);
    remap(JoystickContainer);
    remap(_Canvas);
    remap(_CanvasGroup);
}

// --- MovementJoystickWidget -------------------------------------------------------------------------

void MovementJoystickWidget::Initialize(std::shared_ptr<MovementInputProcessor> processor) {
    // Joystick calls this from both Awake and Start; the flag lets the second call pass without
    // effect.
    if (_Initialized) return;
    _Processor = std::move(processor);
    _Initialized = true;
}

void MovementJoystickWidget::SetWidgetActive(bool active) {
    if (gameObject()) gameObject()->SetActive(active);
}

// --- MovementJoystick1Widget ------------------------------------------------------------------------

void MovementJoystick1Widget::Start() {
    JoystickWidget::Start();
    // Must come before the bus is tested, as this is what fills it. If it stays empty, the stick
    // still works but the run indicator gets no updates.
    InjectFromGlobalContainer(*this);
    if (_MovementMarkerView) _MovementMarkerView->SetActive(false, kJoystickMarkerFade);
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<movement::ChangeJoyStickColorSignal>(
            [this](const movement::ChangeJoyStickColorSignal& s) {
                if (_RunDeterminantView) _RunDeterminantView->SetActive(s.CanRun, kJoystickMarkerFade);
            },
            this);
    SetAlpha(_MinAlpha);
}

void MovementJoystick1Widget::OnDestroy() {
    // The handler captures this widget, so the subscription must not outlive it.
    links_.Reset();
}

void MovementJoystick1Widget::OnPointerDown(engine::PointerEventData& eventData) {
    // Read before the base call, which sets HasTouch itself; a second finger then changes neither
    // the opacity nor the fade.
    const bool wasTracking = HasTouch;
    JoystickWidget::OnPointerDown(eventData);
    if (wasTracking) return;
    SetAlpha(1);
    if (_MovementMarkerView) _MovementMarkerView->SetActive(true, kJoystickMarkerFade);
    _StartFading = false;
}

void MovementJoystick1Widget::OnPointerUp(engine::PointerEventData& eventData) {
    // The base makes the same test but clears HasTouch, so afterwards it could not be told whether
    // the tracked finger was the one lifted.
    if (!HasTouch || eventData.pointerId != _PointerID) return;
    JoystickWidget::OnPointerUp(eventData);
    if (_MovementMarkerView) _MovementMarkerView->SetActive(false, kJoystickMarkerFade);
    _OpacityDampening = 1;
    _StartFading = true;
}

void MovementJoystick1Widget::OnDrag(engine::PointerEventData& eventData) {
    if (!HasTouch || eventData.pointerId != _PointerID) return;
    JoystickWidget::OnDrag(eventData);
    if (!_MovementMarker) return;
    // The angle has no sign and runs from 0 to 180, so the side comes from x: (1, 0) gives 90 and
    // a turn of -90, (-1, 0) a turn of +90.
    const float angle = engine::Vector2::Angle({0, 1}, {Value.x, Value.y});
    _MovementMarker->transform()->set_localRotation(
        engine::Quaternion::Euler(0, 0, Value.x > 0 ? -angle : angle));
}

void MovementJoystick1Widget::Update() {
    if (!_StartFading) return;
    // With a least alpha of 0.5 and a fade time of 0.5 the opacity falls by 1 per second, so a
    // frame of 0.02 s takes off 0.02 and the fade lasts half a second.
    _OpacityDampening -= (1 - _MinAlpha) * engine::Time::deltaTime() / _FadeTime;
    SetAlpha(_OpacityDampening);
    if (_OpacityDampening <= _MinAlpha) _StartFading = false;
}

void MovementJoystick1Widget::SetAlpha(float alpha) {
    if (_CanvasGroup) _CanvasGroup->set_alpha(alpha);
}

void MovementJoystick1Widget::RemapReferences(const engine::ObjectRemap& remap) {
    MovementJoystickWidget::RemapReferences(remap);
    remap(_MovementMarker);
    remap(_RunDeterminantView);
    remap(_MovementMarkerView);
}

// --- Joystick ---------------------------------------------------------------------------------------

void Joystick::Awake() {
    set_Processor(InitProcessor());
    if (_Widget) _Widget->Initialize(_Processor);
}

void Joystick::Start() {
    if (_Widget) _Widget->Initialize(_Processor);
}

void Joystick::ProcessMovementInput(shared::protocol::MoveData& moveData) {
    if (_Processor && _Widget) _Processor->ProcessMovementInput(moveData, _Widget->Value);
}

std::function<shared::protocol::Vector()> JoystickValueOf(Joystick* joystick) {
    // The reference is tested on each call, so the function may be kept longer than the joystick.
    return [stick = engine::Ref<Joystick>(joystick)] {
        shared::protocol::MoveData move;
        if (stick) stick->ProcessMovementInput(move);
        return move.Vector;
    };
}

}  // namespace fox::battle::input

FOX_TYPE(fox::battle::input::MovementInputProcessor)
FOX_TYPE(fox::battle::input::MovementInputProcessorJ1)
FOX_TYPE(fox::battle::input::JoystickWidget)
FOX_TYPE(fox::battle::input::MovementJoystickWidget)
FOX_TYPE(fox::battle::input::MovementJoystick1Widget)
FOX_TYPE(fox::battle::input::Joystick)
FOX_TYPE(fox::battle::input::Joystick1)
