/*
 * Runs one slide of a unit, frame by frame. Entering stores the end time and the starting speed;
 * each Execute then asks for an obstacle ray, measures the speed, judges the latest ray result,
 * updates the view and tests the two endings. Either ending marks the state completed and calls
 * its own callback, and further Execute calls do nothing until the state is entered again. The
 * animator is told on entry and exit, not on completion.
 */
#include "battle/weapons/states/TackleState.h"

#include <limits>
#include <utility>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::weapons {
namespace {

// Gives null when the view data, a view of this type or its root is missing, so callers have to
// test the result.
engine::Transform* RootOf(const shared::protocol::ViewData* viewData) {
    auto view = viewData ? viewData->CastView<UnitViewData>() : nullptr;
    return view && view->Root ? view->Root->transform() : nullptr;
}

// The character controller's slope limit once it has one; until then the engine's default.
template <class TController>
float SlopeLimitOf(const TController& controller) {
    // Decided at compile time from the controller's type. It has to sit in a template: elsewhere
    // the branch not taken would still have to compile.
    if constexpr (requires { controller.slopeLimit(); }) {
        return controller.slopeLimit();
    } else {
        return TackleState::DefaultSlopeLimit;
    }
}

}  // namespace

TackleState::TackleState(BusPtr bus, UnitId id,
                         std::shared_ptr<shared::protocol::CurrentClientData> currentClientData,
                         std::shared_ptr<MovementSettings> movementSettings,
                         std::shared_ptr<FpsCameraSettings> cameraSettings,
                         std::shared_ptr<shared::protocol::ViewData> viewData,
                         std::shared_ptr<shared::protocol::ShootData> shootData,
                         std::shared_ptr<matchnet::protocol::CharacterControllerData> characterControllerData,
                         std::function<void()> onComplete, std::function<void()> onObstacle)
    : _SignalBus(std::move(bus)),
      _IDIntData(std::move(id)),
      _OnComplete(std::move(onComplete)),
      _OnObstacle(std::move(onObstacle)),
      _MovementSettings(std::move(movementSettings)),
      _CameraSettings(std::move(cameraSettings)),
      _ViewData(std::move(viewData)),
      _ShootData(std::move(shootData)),
      _CurrentClientData(std::move(currentClientData)),
      _CharacterControllerData(std::move(characterControllerData)) {}

void TackleState::OnEnter() {
    _Completed = false;
    // This is the end of the slide, not its start: entering at 10.0 with a TackleTime of 0.8
    // stores 10.8.
    _FixedTime = engine::Time::time() + _MovementSettings->TackleTime;
    // Seeds the comparison in Execute. Starting from 0 would make the first frame look like a
    // sharp change of speed.
    _LastSpeed = HorizontalSpeed();
    _SignalBus->FireSignal(TackleAnimatorSignal{true, _IDIntData});
}

void TackleState::OnExit() {
    _SignalBus->FireSignal(TackleAnimatorSignal{false, _IDIntData});
}

// Vertical motion is left out, so falling does not count as speed. Without a controller the result
// is 0, which is below any positive MinSpeed and so ends the slide.
float TackleState::HorizontalSpeed() const {
    const auto* controller = CharacterControllerOf(_CharacterControllerData.get());
    if (!controller) return 0;
    engine::Vector3 velocity = controller->velocity();
    velocity.y = 0;
    return velocity.magnitude();
}

float TackleState::SlopeLimit() const {
    const auto* controller = CharacterControllerOf(_CharacterControllerData.get());
    return controller ? SlopeLimitOf(*controller) : DefaultSlopeLimit;
}

void TackleState::CastObstacleRay() {
    auto* root = RootOf(_ViewData.get());
    // Without a root no ray is cast, and the hits of an earlier cast stay in the list.
    if (!root) return;
    const engine::Vector3 origin = root->position() + _MovementSettings->TackleRaycastOffset;
    const engine::Vector3 forward = root->forward();
    const float length = _MovementSettings->TackleRaycastDist;
    std::weak_ptr<RaycastHits> results = _RaycastHits;
    // Length, direction and origin are captured by value, so the ray keeps the pose of this call
    // even if the job runs later.
    RayCastJobUtils::RayCastJob(
        1, [length](int) { return length; }, core::gameplay::LayerUtils::GetLayerForUnitMovement(),
        [forward](int) { return forward; }, [origin](int) { return origin; },
        [results](std::span<const engine::RaycastHit> hits) {
            if (auto target = results.lock()) target->Hits.assign(hits.begin(), hits.end());
        });
}

void TackleState::Execute() {
    if (_Completed) return;
    CastObstacleRay();

    const float speed = HorizontalSpeed();
    const float previous = _LastSpeed;
    _LastSpeed = speed;

    const float tackleTime = _MovementSettings->TackleTime;
    // Progress from 0 to 1: with an end at 10.8 and a TackleTime of 0.8, time 10.4 gives 0.5.
    const float t = engine::Mathf::Clamp01(
        engine::Mathf::InverseLerp(_FixedTime - tackleTime, _FixedTime, engine::Time::time()));

    _HasHit = false;
    if (!_RaycastHits->Hits.empty() && _RaycastHits->Hits.front().collider) {
        auto* root = RootOf(_ViewData.get());
        const engine::Vector3 up = root ? root->up() : engine::Vector3(0, 1, 0);
        // The angle between up and the surface normal is the steepness: a floor gives 0, a wall
        // 90. With a limit of 45 the wall counts as a hit and a 30 degree ramp does not.
        _HasHit = engine::Vector3::Angle(up, _RaycastHits->Hits.front().normal) > SlopeLimit();
    }

    const bool local = IsLocalPlayer();
    const bool aiming = _ShootData && _ShootData->IsAiming;
    // Sent before the endings are tested, so the last frame still gets the curve's end value. The
    // change time is 0 because the curve itself spreads the change over the slide.
    if (!aiming && local)
        _SignalBus->FireSignal(
            ChangeFovSignal{engine::Mathf::Lerp(_CameraSettings->RunViewFov, _CameraSettings->TackleFov,
                                                _CameraSettings->TackleFovCurve.Evaluate(t)),
                            _CameraSettings->WeaponFov, 0, _IDIntData});

    // The callbacks change the posture machine, which may drop this state: nothing of it is read after.
    if (t + std::numeric_limits<float>::denorm_min() >= 1.0f) {
        _Completed = true;
        // Called through a local copy, because dropping the state during the call would destroy
        // the member function object while it runs.
        auto onComplete = _OnComplete;
        if (onComplete) onComplete();
        return;
    }
    // The size of the change counts, in either direction: with a threshold of 2, going from 7 to 4
    // in one frame passes. Alone it ends nothing; it needs a hit as well.
    const bool speedDrop = engine::Mathf::Abs(previous - speed) > _MovementSettings->SpeedDeltaThreshold;
    if ((speedDrop && _HasHit) || speed < _MovementSettings->MinSpeed) {
        _Completed = true;
        // Goes out even while aiming, unlike the update above, and eases back over
        // ObstacleFovChange.
        if (local)
            _SignalBus->FireSignal(ChangeFovSignal{_CameraSettings->ViewFov, _CameraSettings->WeaponFov,
                                                   _CameraSettings->ObstacleFovChange, _IDIntData});
        auto onObstacle = _OnObstacle;
        if (onObstacle) onObstacle();
    }
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::TackleState)
