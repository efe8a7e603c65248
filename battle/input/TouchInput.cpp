/*
 * Turns the drag of one finger on the look area into a smoothed look delta and fires it on the
 * signal bus. Start prepares the sensitivities and the factor that converts movement to inches,
 * the pointer handlers pick and release the tracked finger, and Update reads that finger's
 * movement each frame, scales it into a target and moves the current delta towards it. Disabling
 * ends the touch and reports a zero delta.
 */
#include "battle/input/TouchInput.h"

#include "battle/common/input/GlobalInjection.h"
#include "battle/input/InputSignals.h"
#include "engine/app/Screen.h"
#include "engine/input/DisplayMetrics.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace fox::battle::input {
namespace {

// Climbs from the nearest canvas to the outermost one. Each search begins at the parent of the
// canvas found so far, because a search from the canvas itself would find it again. Gives null
// when the component has no canvas above it.
engine::Canvas* RootCanvasOf(engine::Component& component) {
    engine::Canvas* root = component.GetComponentInParent<engine::Canvas>(true);
    while (root && root->transform()->parent()) {
        engine::Canvas* above = root->transform()->parent()->GetComponentInParent<engine::Canvas>(true);
        if (!above) break;
        root = above;
    }
    return root;
}

}  // namespace

void TouchInput::Start() {
    InjectFromGlobalContainer(*this);
    // Without an injected settings service a local one is made. The settings it returns may still
    // be null, so each use of them has a fallback value.
    if (!_SettingsGameService) _SettingsGameService = std::make_shared<core::SettingsGameService>();
    _AimInputSettings = _SettingsGameService->GetSettings<aim::AimInputSettings>();
    _BaseSensitivity = _AimInputSettings ? _AimInputSettings->BaseSensitivity : 1.0f;
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<ChangeSensitivitySignal>(
            [this](const ChangeSensitivitySignal& s) { _BaseSensitivity = s.Value; }, this);
    // Update reads this again every frame, so a changed user setting applies at once, while the
    // base value changes through the signal above.
    _UserSensitivity = UserSensitivity();
    _RootCanvas = RootCanvasOf(*this);
    float canvasWidth = static_cast<float>(engine::Screen::width());
    if (_RootCanvas)
        if (auto* rect = _RootCanvas->gameObject()->GetComponent<engine::RectTransform>();
            rect && rect->rect().width > 0)
            canvasWidth = rect->rect().width;
    // Inches per unit of width: 6 inches over 1920 give 0.003125. A width of zero gives 0, which
    // avoids the division and keeps the look delta at zero.
    _PixelToInchCoeff = canvasWidth > 0 ? engine::DisplayMetrics::widthInches() / canvasWidth : 0.0f;
    _Started = true;
}

float TouchInput::UserSensitivity() const {
    return _SettingsService ? _SettingsService->GetValue<float>("Sensitivity")->Value() : 1.0f;
}

void TouchInput::OnPointerDown(engine::PointerEventData& eventData) {
    // Only the first finger counts. Later ones neither replace the tracked id nor fire the signal
    // until it is lifted.
    if (_HasTouch) return;
    if (_SignalBus) _SignalBus->FireSignal(LobbyPointerDownSignal{});
    _HasTouch = true;
    _PointerID = eventData.pointerId;
}

void TouchInput::OnPointerUp(engine::PointerEventData& eventData) {
    // Another finger's release must not end the tracked touch.
    if (!_HasTouch || eventData.pointerId != _PointerID) return;
    _HasTouch = false;
    _TargetTouchDelta = {0, 0};
}

void TouchInput::Update() {
    _UserSensitivity = UserSensitivity();
    // The target starts from zero each frame, so a finger that rests, or is not among the touches,
    // lets the current delta settle back.
    _TargetTouchDelta = {0, 0};
    if (_HasTouch) {
        engine::Vector2 delta{0, 0};
        for (const engine::Touch& touch : engine::Input::touches())
            if (touch.fingerId == _PointerID) delta = touch.deltaPosition;
        // With a factor of 0.003125 and both sensitivities at 1, a movement of 10 becomes 10 *
        // 0.003125 * 1.105 * 100, about 3.45. Vertical movement is then halved if no settings are
        // present.
        delta = delta * (_PixelToInchCoeff * ReferentInchesToSensitivityCoeff *
                         (_UserSensitivity * _BaseSensitivity * 100));
        const float vertical = _AimInputSettings ? _AimInputSettings->VerticalSensitivityMultiplier : 0.5f;
        _TargetTouchDelta = {delta.x, delta.y * vertical};
    }
    const float damping = _AimInputSettings ? _AimInputSettings->TouchDamping : 25.0f;
    // At damping 25 and 60 frames a second the step is about 0.42 of the remaining distance, so
    // the delta fades after release instead of stopping dead.
    _CurrentTouchDelta =
        engine::Vector2::Lerp(_CurrentTouchDelta, _TargetTouchDelta, engine::Time::deltaTime() * damping);
    Report();
}

void TouchInput::Report() {
    if (_SignalBus) _SignalBus->FireSignal(TouchInputChangedSignal{_CurrentTouchDelta, _HasTouch});
}

void TouchInput::OnDisable() {
    if (!_Started) return;
    if (_HasTouch) {
        // Passing the tracked id makes the release match, so it takes the same path as a real one.
        engine::PointerEventData up;
        up.pointerId = _PointerID;
        OnPointerUp(up);
    }
    _CurrentTouchDelta = {0, 0};
    _TargetTouchDelta = {0, 0};
    // Update no longer runs while disabled, so listeners would otherwise keep the last delta.
    Report();
}

void TouchInput::OnDestroy() {
    links_.Reset();
}

}  // namespace fox::battle::input

FOX_TYPE(fox::battle::input::TouchInput)
