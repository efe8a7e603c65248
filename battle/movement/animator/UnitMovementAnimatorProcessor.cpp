/*
 * Turns a unit's movement, look and ground data into animator parameters, then reads one animation
 * curve back to shape the character's capsule. The constructor prepares five smoothers per
 * animator, and UpdateController feeds the same five targets to each set once a frame. Grounding,
 * height and vertical velocity are written directly, without smoothing. The capsule comes last and
 * follows the third-person animator alone.
 */
#include "battle/movement/animator/UnitMovementAnimatorProcessor.h"

#include <cmath>
#include <utility>

#include "battle/common/movement/MovementUtils.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "match-network/views/AnimatorCachedParameters.h"

namespace fox::battle::movement {

namespace {

// Reload, heal, grenade aiming and the throw take the body's look out of its pose.
bool InLookFadeState(const shared::protocol::StateData* state) {
    if (!state || !state->IsDataMachineSet()) return false;
    // If the machine is of another type, current stays null; each cast below then yields null and
    // the answer is false.
    auto machine = std::dynamic_pointer_cast<weapons::ActionStateMachine>(state->_DataMachine());
    const IDataState* current = machine ? machine->CurrentState().get() : nullptr;
    return dynamic_cast<const weapons::ReloadState*>(current) ||
           dynamic_cast<const weapons::HealState*>(current) ||
           dynamic_cast<const weapons::GrenadeAimingState*>(current) ||
           dynamic_cast<const weapons::GrenadeThrownState*>(current);
}

}  // namespace

// An empty lookFadeState is replaced by InLookFadeState, so the member can always be called.
UnitMovementAnimatorProcessor::UnitMovementAnimatorProcessor(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<AnimatorSettings> settings, LookFadeState lookFadeState)
    : DataGroupController(data, std::move(logger)),
      IsGrounded(engine::Animator::StringToHash("IsGrounded")),
      Height(engine::Animator::StringToHash("Height")),
      VerticalVelocity(engine::Animator::StringToHash("VerticalVelocity")),
      ColliderHeight(engine::Animator::StringToHash("ColliderHeight")),
      _Settings(std::move(settings)),
      lookFadeState_(lookFadeState ? std::move(lookFadeState) : LookFadeState(&InLookFadeState)) {
    engine::GameObject* root = Data ? UnitRoot(Data->ViewData.get()) : nullptr;
    if (root) {
        _CharacterController = root->GetComponent<engine::CharacterController>();
        _SpeedProvider = root->GetComponent<matchnet::SpeedProvider>();
    }
    if (!Data || !Data->AnimatorsData) return;
    // Settings are read at every step, so a changed asset applies at once.
    auto settingsRef = _Settings;
    auto speed = [settingsRef] { return settingsRef->SpeedSmoothTime; };
    for (const auto& entry : Data->AnimatorsData->Animators) {
        engine::Animator* animator = AnimatorOf(entry);
        const auto* cached =
            animator ? animator->GetComponent<matchnet::AnimatorCachedParameters>() : nullptr;
        // An entry is added even when the animator is null, because UpdateController pairs
        // smoothers and animators by index. The order inside the entry must match indices 0 to 4
        // there.
        _AnimatorSmoothers.push_back(Smoothers{
            LocalAnimatorSmoother(animator, cached, "Horizontal",
                                  [settingsRef] { return settingsRef->HorizontalSmoothTime; }),
            LocalAnimatorSmoother(animator, cached, "Vertical",
                                  [settingsRef] { return settingsRef->VerticalSmoothTime; }),
            LocalAnimatorSmoother(animator, cached, "Input", speed),
            LocalAnimatorSmoother(animator, cached, "RotationXInput", speed),
            LocalAnimatorSmoother(animator, cached, "RotationVertical", speed),
        });
    }
}

void UnitMovementAnimatorProcessor::UpdateController() {
    if (!Data || !Data->MoveData || !Data->AnimatorsData) return;
    const float dt = engine::Time::deltaTime();
    const shared::protocol::MoveData& move = *Data->MoveData;
    const matchnet::SpeedProvider* speedProvider = _SpeedProvider.get();
    // Running always gives 1, whatever the real speed. Otherwise the speed is divided by 6, so 3
    // gives 0.5; a missing provider counts as standing still.
    const float s = move.IsRunning ? 1.0f : (speedProvider ? speedProvider->Speed() : 0.0f) / 6.0f;
    float h = 0, v = 0;
    if (move.HasInput()) {
        // The move vector's counter-clockwise angle from +x.
        const float theta = std::atan2(move.Vector.y, move.Vector.x);
        // Only the direction matters, as the vector's length drops out: (3, 4) gives h = 0.8 and v
        // = 0.6. Without input both targets stay 0.
        h = std::sin(theta);
        v = std::cos(theta);
    }
    const bool fading = lookFadeState_ && lookFadeState_(Data->StateData.get());
    const float change = dt * _Settings->RotationVerticalOnReloadResetSpeed;
    // Slides between 0 and 1 instead of switching, so the look leaves and returns gradually. At a
    // reset speed of 2 and a dt of 0.1 it moves 0.2 a frame, five frames for the full way. It
    // starts at 0, so a new unit's look also blends in.
    _ignoreMul = engine::Mathf::Clamp01(_ignoreMul + (fading ? -change : change));
    const shared::protocol::LookRotationData* look = Data->LookRotationData.get();
    const float xInput = look ? look->XInput : 0.0f;
    const float vertical =
        look && look->GameCameraRotation ? look->GameCameraRotation->VerticalAngle() : 0.0f;
    const float ratio = _Settings->ThirdPersonMaxAngleRatio;
    // The limit applies before the fade. A vertical angle of 45 gives 0.5; a ratio of 0.4 cuts
    // that to 0.4, and a half-faded look makes it 0.2.
    const float rotationVertical = engine::Mathf::Clamp(vertical / 90.0f, -ratio, ratio) * _ignoreMul;
    engine::CharacterController* cc = _CharacterController.get();
    const auto& animators = Data->AnimatorsData->Animators;
    // The smoothers were made for the animators present at construction. The double bound keeps
    // the index valid if the list has changed length since.
    for (std::size_t i = 0; i < animators.size() && i < _AnimatorSmoothers.size(); ++i) {
        Smoothers& smoothers = _AnimatorSmoothers[i];
        smoothers[0].SetFloatSmooth(h, dt);
        smoothers[1].SetFloatSmooth(v, dt);
        smoothers[2].SetFloatSmooth(s, dt);
        smoothers[3].SetFloatSmooth(xInput, dt);
        smoothers[4].SetFloatSmooth(rotationVertical, dt);
        engine::Animator* animator = AnimatorOf(animators[i]);
        if (!animator) continue;
        animator->SetBool(IsGrounded, Data->GroundData && Data->GroundData->IsGrounded);
        animator->SetFloat(Height, Data->GroundData ? Data->GroundData->Height : 0.0f);
        animator->SetFloat(VerticalVelocity, cc ? cc->velocity().y : 0.0f);
    }
    engine::Animator* body = AnimatorOf(*Data->AnimatorsData, matchnet::protocol::AnimatorType::ThirdPerson);
    if (!body || !cc) return;
    const float t = engine::Mathf::Clamp01(body->GetFloat(ColliderHeight));
    // In each pair x is the capsule's centre and y its height. At t = 0 the pair is (0.9, 1.8),
    // with the bottom at 0; at t = 1 it is (1.04, 1.345), which lifts the bottom to 0.3675.
    // Halfway gives (0.97, 1.5725).
    const engine::Vector2 pair = engine::Vector2::Lerp(_DefaultColliderHeight, _AirbornColliderHeight, t);
    // Leaves the capsule alone while the curve holds still. The cache starts at (0, 0), which no
    // blend of the two pairs can equal, so the first pass always writes.
    if (pair.x == _CachedHeight.x && pair.y == _CachedHeight.y) return;
    _CachedHeight = pair;
    cc->set_center({0, pair.x, 0});
    cc->set_height(pair.y);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::UnitMovementAnimatorProcessor)
