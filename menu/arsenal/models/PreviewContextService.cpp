/*
 * Keeps one yaw, _CurrentRotation, and writes it to the preview point each frame. Touch signals
 * only store the latest drag; Update turns it into _Force, the degrees taken off the yaw per
 * frame, and lets that fade after release. A single coroutine at a time, held in
 * _RefreshCoroutine, brings the yaw back by changing _CurrentRotation, which Update then applies.
 * Load has to run first, because it creates _Settings and reads the default angle from the scene.
 */
#include "menu/arsenal/models/PreviewContextService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/di/EngineObjectPtr.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "menu/scene/CameraLookAtSignal.h"

namespace fox::menu {

PreviewContextServiceBase::~PreviewContextServiceBase() {
    // Dropped with its scope without an unload: the shared bus and executor may outlive it.
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    // The routine's frame refers to this object, so it must not be resumed after destruction.
    StopRefresh();
}

void PreviewContextServiceBase::Load() {
    if (engine::Transform* point = PointTransform()) {
        _DefaultRotation = point->localRotation().eulerAngles().y;
        _CurrentRotation = _DefaultRotation;
        _PreviousRotation = _DefaultRotation;
    }
    auto* settings = engine::Resources::Load<ArsenalPreviewSettings>(ArsenalPreviewSettings::ResourcePath);
    _Settings = settings ? core::ShareEngineObject(settings) : std::make_shared<ArsenalPreviewSettings>();
    if (_SignalBus)
        _SignalBus->Subscribe<battle::input::TouchInputChangedSignal>(
            [this](const battle::input::TouchInputChangedSignal& signal) {
                _XDelta = signal.TouchDelta.x;
                _HasTouch = signal.HasTouch;
            },
            this);
    SetupCallbacks();
    SetupSignalBus();
    // Linked last, because Update dereferences _Settings from its first frame.
    if (_EventProvider) _UpdateLink = _EventProvider->OnUpdate().Subscribe([this] { Update(); });
}

void PreviewContextServiceBase::Unload() {
    _UpdateLink = {};
    StopRefresh();
    // Expires the weak pointers held by WhileAlive and OnState wrappers, so their late callbacks
    // do nothing.
    _Alive.reset();
}

// Types are compared exactly, so a state derived from a listed one does not count. An empty list
// never matches, which is how a preview opts out of clamping.
bool PreviewContextServiceBase::InStates(const std::vector<const rt::Type*>& states) const {
    auto state = UiService ? UiService->CurrentState() : nullptr;
    if (!state) return false;
    return std::find(states.begin(), states.end(), &state->GetType()) != states.end();
}

bool PreviewContextServiceBase::UpgradeSelected() const {
    return ClientData && ClientData->SelectedUpgradeData && ClientData->SelectedUpgradeData->Item;
}

bool PreviewContextServiceBase::IsCanRotate() const {
    return InStates(PreviewedStates()) && !UpgradeSelected() && !_FastRefreshActive;
}

void PreviewContextServiceBase::WriteRotation() {
    if (engine::Transform* point = PointTransform())
        point->set_localRotation(engine::Quaternion::Euler(0, _CurrentRotation, 0));
}

// Clears the force too; otherwise the next Update would carry the point past the angle just set.
void PreviewContextServiceBase::SetTurntable(float angle) {
    _CurrentRotation = angle;
    WriteRotation();
    _Force = 0;
}

// Clamp comes first so that the force subtracted is already limited. The yaw is written before the
// IsCanRotate test because a fast return, during which dragging is off, relies on this write to
// become visible.
void PreviewContextServiceBase::Update() {
    Clamp();
    _CurrentRotation -= _Force;
    WriteRotation();
    if (!IsCanRotate()) return;
    const bool moving = std::fabs(_XDelta) > _RotationDeltaThreshold;
    if (_HasTouch) {
        StopRefresh();
        // A force set here takes effect on the next frame. With a drag of 10 and a ForceMod of 0.5
        // the force is 5, and a yaw of 30 becomes 25. A resting finger stops the spin at once.
        _Force = moving ? _XDelta * _Settings->ForceMod : 0;
    }
    if (std::fabs(_XDelta) < _RotationDeltaThreshold && _Force != 0) {
        // Each step removes a share of what is left: a force of 5 with a share of 0.1 becomes 4.5.
        // That never quite reaches zero, so StopThreshold ends the spin and starts the return.
        _Force = engine::Mathf::Lerp(_Force, 0, engine::Time::deltaTime() * _Settings->StoppingSmooth);
        if (std::fabs(_Force) < _Settings->StopThreshold) {
            _Force = 0;
            RefreshPreviewPoint(false, false, std::nullopt);
        }
    }
    // The routine this starts is stopped again next frame while the finger rests, so the return
    // only begins once it lifts.
    if (_HasTouch && _Force == 0) RefreshPreviewPoint(false, false, std::nullopt);
    // _PreviousRotation moves only when a change is reported, so slow turns add up: at 0.004
    // degrees a frame, the third frame reports.
    if (std::fabs(_CurrentRotation - _PreviousRotation) >= _RotationDeltaThreshold) {
        _PreviousRotation = _CurrentRotation;
        if (OnRotated) OnRotated();
    }
}

void PreviewContextServiceBase::Clamp() {
    if (!InStates(RotationClampStates()) || UpgradeSelected() || !IsCanRotate()) return;
    const float force = _Force;
    const bool clockwise = force > 0;
    const float clamp =
        clockwise ? _Settings->UpgradeProcessClampAngleCW : _Settings->UpgradeProcessClampAngleCCW;
    const float smoothing =
        clockwise ? _Settings->UpgradeProcessSmoothingAngleCW : _Settings->UpgradeProcessSmoothingAngleCCW;
    // A positive force lowers the yaw and so raises d. With a default of 0, a yaw of -25, a force
    // of 4, a clamp of 30 and a smoothing of 10, d is 25 and next is 29. That lies inside the
    // smoothing zone, t is 0.5, and the curve's value there scales the force.
    const float d = _DefaultRotation - _CurrentRotation;
    const float next = std::fabs(force + d);
    // The second condition leaves a spin back towards the default angle at full force.
    if (!(next >= clamp - smoothing && next > std::fabs(d))) return;
    const float t = smoothing != 0 ? (clamp - std::fabs(d)) / smoothing : 0;
    _Force = engine::Mathf::Lerp(0, force, _Settings->UpgradeProcessSmoothCurve.Evaluate(t));
    if (std::fabs(_Force + d) > clamp) {
        // Kept for its sign, since _Force is zeroed before the edge angle is worked out.
        const float faded = _Force;
        _Force = 0;
        _CurrentRotation = _DefaultRotation - clamp * engine::Mathf::Sign(faded) - _RotationDeltaThreshold;
        RefreshPreviewPoint(false, false, std::nullopt);
    }
}

void PreviewContextServiceBase::RefreshPreviewPoint(bool immediately, bool isUpgrade,
                                                    const std::optional<CameraPosition>& viewPoint) {
    StopRefresh();
    const float target = viewPoint && isUpgrade ? _Settings->UpgradePreviewAngle : _DefaultRotation;
    // Sent before the routine starts, because SendCamera needs the yaw from before the turn.
    if (viewPoint) SendCamera(*viewPoint, target);
    StartRefresh(immediately ? FastRefresh(target) : SmoothRefresh());
}

void PreviewContextServiceBase::SendCamera(const CameraPosition& viewPoint, float target) {
    engine::Transform* point = PointTransform();
    if (!point || !_SignalBus) return;
    const engine::Vector3 p = point->position();
    const engine::Quaternion turn = engine::Quaternion::Euler(0, target - _CurrentRotation, 0);
    CameraLookAtSignal signal;
    signal.Type = CameraPositionType::Upgrade;
    // Turns the view point around the preview point by the angle still to go, so the camera aims
    // where that spot will end up. With the point at the origin, a view point at x = 1 and 180
    // degrees to go, the aim is x = -1 before the offsets.
    signal.ViewPoint = p - turn * (p - viewPoint.ViewPoint) + _Settings->UpgradeOffset + viewPoint.Offset;
    signal.CameraRotation = _Settings->UpgradeRotation();
    _SignalBus->FireSignal(signal);
}

void PreviewContextServiceBase::SetActionOnDefaultRotation(const std::function<void()>& action) {
    const float remembered = _CurrentRotation;
    SetTurntable(_DefaultRotation);
    if (action) action();
    // Only the stored yaw is restored here; the transform follows at the next Update. Any spin has
    // been stopped.
    _CurrentRotation = remembered;
}

// Reads the transform, whose angle lies within one turn, while _CurrentRotation can pile up
// several. With a default of 0, a yaw of -730 reads as 350 and becomes -10, so the return covers
// 10 degrees.
float PreviewContextServiceBase::NormalizedAngle(float target) const {
    engine::Transform* point = PointTransform();
    float angle = point ? point->localRotation().eulerAngles().y : _CurrentRotation;
    if (angle - 180 - _DefaultRotation > 0) angle -= 360;
    angle -= target;
    return std::fmod(angle, 360.0f);
}

void PreviewContextServiceBase::StopRefresh() {
    if (CoroutineExecutor && _RefreshCoroutine.running()) CoroutineExecutor->StopCoroutine(_RefreshCoroutine);
    _RefreshCoroutine = {};
    // A stopped routine never reaches its own reset, and a flag left set would block dragging.
    _FastRefreshActive = false;
}

void PreviewContextServiceBase::StartRefresh(engine::Coroutine routine) {
    if (!CoroutineExecutor) return;
    _RefreshCoroutine = CoroutineExecutor->StartCoroutine(std::move(routine));
}

engine::Coroutine PreviewContextServiceBase::FastRefresh(float target) {
    _FastRefreshActive = true;
    const float start = NormalizedAngle(0);
    const float duration = _Settings->FastReturnTime;
    for (float timer = 0; timer <= duration; timer += engine::Time::deltaTime()) {
        _CurrentRotation =
            engine::Mathf::Lerp(start, target, _Settings->FastReturnCurve.Evaluate(timer / duration));
        co_await nullptr;
    }
    // The loop usually ends short of the full fraction: a duration of 0.5 with frames of 0.2 gives
    // 0, 0.4 and 0.8. This call closes the gap.
    SetTurntable(target);
    _FastRefreshActive = false;
}

// Leaves _FastRefreshActive alone, so a touch can interrupt both the delay and the turn. The start
// angle is read after the delay, when the return really begins.
engine::Coroutine PreviewContextServiceBase::SmoothRefresh() {
    co_await engine::WaitForSeconds(_Settings->DelayBeforeRefresh);
    const float start = NormalizedAngle(0);
    const float duration = _Settings->ReturnTime;
    for (float timer = 0; timer <= duration; timer += engine::Time::deltaTime()) {
        _CurrentRotation = engine::Mathf::LerpAngle(start, _DefaultRotation,
                                                    _Settings->ReturnCurve.Evaluate(timer / duration));
        co_await nullptr;
    }
    SetTurntable(_DefaultRotation);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::PreviewContextServiceBase)
