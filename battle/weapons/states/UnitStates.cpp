/*
 * Moves a weapon's glow between 0 and 100 and decides when a charged shot may go off. GlowState
 * lives in one machine and steers a second one, weaponMachine_, between charging and discharging.
 * Those two states change CurrentGlow in the shared glow data, and GlowState reads it back to see
 * whether the charge is full. RechargeState is a separate timer that only waits and calls back.
 */
#include "battle/weapons/states/UnitStates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/common/signals/AttackSignals.h"
#include "engine/time/Time.h"

namespace fox::battle::weapons {

void ChargingState::Execute() {
    if (!_Glow) return;
    // Glow per second: a RaiseTime of 2 with a factor of 1 gives 50, so a 0.1 second frame adds 5.
    // A factor of 2 halves that.
    const float rate = 100.0f / (_Glow->RaiseTime() * _Glow->GlowMovMod());
    _Glow->CurrentGlow = std::min(100.0f, _Glow->CurrentGlow + engine::Time::deltaTime() * rate);
}

void DischargingState::Execute() {
    const float dt = engine::Time::deltaTime();
    // The frame that uses up the delay drains nothing, and its spare time is not carried over:
    // draining starts on the next frame.
    if (_DropDelay > 0) {
        _DropDelay = std::max(0.0f, _DropDelay - dt);
        return;
    }
    if (!GlowData) return;
    GlowData->CurrentGlow = std::max(0.0f, GlowData->CurrentGlow - dt * 100.0f / GlowData->DropTime());
}

GlowState::GlowState(WeaponMachine* weaponMachine, std::function<void()> toPrevious,
                     std::function<void()> exitFire,
                     std::shared_ptr<matchnet::protocol::WeaponDataGroup> data, BusPtr bus,
                     float glowDistance, std::function<bool()> forced, std::function<void(bool)> onCharged,
                     std::function<bool()> canShoot)
    : weaponMachine_(weaponMachine),
      _ToPrevious(std::move(toPrevious)),
      _ExitFire(std::move(exitFire)),
      _Data(std::move(data)),
      _SignalBus(std::move(bus)),
      glowDistance_(glowDistance),
      _Forced(std::move(forced)),
      _OnCharged(std::move(onCharged)),
      _CanShoot(std::move(canShoot)) {}

void GlowState::OnEnter() {
    weaponMachine_->ChangeState(weaponMachine_->MakeState<ChargingState>(_Data->GlowData));
    _SignalBus->FireSignal(EnteredGlowSignal{_Data->IdData ? _Data->IdData->Id : 0});
}

// Passes _ExitFire on to the new state, which calls it as it is entered.
void GlowState::Discharge(float dropDelay) {
    weaponMachine_->ChangeState(
        weaponMachine_->MakeState<DischargingState>(_Data->GlowData, dropDelay, _ExitFire));
}

bool GlowState::EnemyInGlowRange() const {
    const auto* enemies = _Data->EnemyDetectionData.get();
    if (!enemies) return false;
    // A negative count becomes 0 before the cast, which would otherwise make it huge. The loop
    // also stops at the shorter list: a count of 3 with two dots checks two enemies.
    const auto count = static_cast<std::size_t>(std::max(0, enemies->EnemiesInViewCount));
    for (std::size_t i = 0;
         i < count && i < enemies->EnemyDots.size() && i < enemies->EnemyRotationDistances.size(); ++i)
        if (enemies->EnemyDots[i] > 0 && enemies->EnemyRotationDistances[i] < glowDistance_) return true;
    return false;
}

void GlowState::Execute() {
    // Death skips the drop delay and returns before the firing test, so a dead unit does not shoot
    // even with a full glow.
    if (_Data->DeathData && _Data->DeathData->IsDead) {
        Discharge(0);
        return;
    }
    const bool forced = _Forced && _Forced();
    const bool looking = _Data->LookRotationData && _Data->LookRotationData->IsLook;
    const bool targeted = _Data->EnemyDetectionData && _Data->EnemyDetectionData->EnemyTargeted.Value();
    if (looking && (targeted || EnemyInGlowRange() || forced)) {
        // Switches only when not charging already, so a new state is not made on every frame. The
        // discharge branch needs its test more: a fresh state each frame would restart the delay
        // and the glow would never drain.
        if (!weaponMachine_->IsCurrentState<ChargingState>())
            weaponMachine_->ChangeState(weaponMachine_->MakeState<ChargingState>(_Data->GlowData));
    } else if (!weaponMachine_->IsCurrentState<DischargingState>()) {
        Discharge(_Data->GlowData->DropDelay());
        // The gate goes back now, but this frame still may fire.
        if (_ToPrevious) _ToPrevious();
    }
    // Only exactly 100 passes, which works because ChargingState caps the sum at exactly 100; 99.9
    // is not full.
    const bool full =
        std::fabs(_Data->GlowData->CurrentGlow - 100.0f) < std::numeric_limits<float>::denorm_min();
    // A forced shot does not wait for the glow: at 40 it still goes off, and the callback is told
    // that it was forced.
    if (_CanShoot && _CanShoot() && (forced || full) && _OnCharged) _OnCharged(forced);
}

void GlowState::OnExit() {
    // If Execute has already begun the discharge, a second one would restart its delay and call
    // _ExitFire again.
    if (!weaponMachine_->IsCurrentState<DischargingState>()) Discharge(_Data->GlowData->DropDelay());
}

RechargeState::RechargeState(float delay, std::function<void()> onEnd)
    : _EndTime(engine::Time::time() + delay), _OnEnd(std::move(onEnd)) {}

void RechargeState::Execute() {
    if (engine::Time::time() >= _EndTime && _OnEnd) _OnEnd();
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::ChargingState)
FOX_TYPE(fox::battle::weapons::CrouchState)
FOX_TYPE(fox::battle::weapons::DischargingState)
FOX_TYPE(fox::battle::weapons::EmptyState)
FOX_TYPE(fox::battle::weapons::GlowState)
FOX_TYPE(fox::battle::weapons::HoldingCharge)
FOX_TYPE(fox::battle::weapons::NormalFOVState)
FOX_TYPE(fox::battle::weapons::RechargeState)
FOX_TYPE(fox::battle::weapons::RunFovState)
