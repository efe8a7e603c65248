#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "shared-logic/data/GlowData.h"

// The states of a unit's field-of-view, weapon charge, fire gate and posture machines.
namespace fox::battle::weapons {

using WeaponMachine = DataStateMachine<IWeaponState>;

// Sets the cameras' fields of view on entry.
class NormalFOVState : public PlainState<IFOVState> {
    FOX_CLASS(NormalFOVState, "StateMachines.NormalFOVState", PlainState<IFOVState>)
public:
    NormalFOVState(float viewFov, float weaponFov, float changeTime, UnitId id, BusPtr bus)
        : ViewFov(viewFov),
          WeaponFov(weaponFov),
          ChangeTime(changeTime),
          _Id(std::move(id)),
          _SignalBus(std::move(bus)) {}
    void OnEnter() override { _SignalBus->FireSignal(ChangeFovSignal{ViewFov, WeaponFov, ChangeTime, _Id}); }

    const float ViewFov;
    const float WeaponFov;
    const float ChangeTime;

private:
    UnitId _Id;
    BusPtr _SignalBus;
};

// The same with the run values, so that the run logic can tell the two apart.
class RunFovState final : public NormalFOVState {
    FOX_CLASS(RunFovState, "StateMachines.RunFovState", NormalFOVState)
public:
    using NormalFOVState::NormalFOVState;
};

// Raises the glow to 100 over RaiseTime, scaled by the movement factor.
class ChargingState final : public PlainState<IWeaponState> {
    FOX_CLASS(ChargingState, "StateMachines.ChargingState", PlainState<IWeaponState>)
public:
    explicit ChargingState(std::shared_ptr<shared::protocol::GlowData> glow) : _Glow(std::move(glow)) {}
    void Execute() override;

private:
    std::shared_ptr<shared::protocol::GlowData> _Glow;
};

// Waits the drop delay, then drains the glow to 0 over DropTime.
class DischargingState final : public PlainState<IWeaponState> {
    FOX_CLASS(DischargingState, "StateMachines.DischargingState", PlainState<IWeaponState>)
public:
    DischargingState(std::shared_ptr<shared::protocol::GlowData> glow, float dropDelay,
                     std::function<void()> exitFire)
        : GlowData(std::move(glow)), _DropDelay(dropDelay), _ExitFireState(std::move(exitFire)) {}
    void OnEnter() override {
        if (_ExitFireState) _ExitFireState();
    }
    void Execute() override;

    std::shared_ptr<shared::protocol::GlowData> GlowData;

private:
    float _DropDelay;
    std::function<void()> _ExitFireState;
};

// The glow stays where it is.
class HoldingCharge final : public PlainState<IWeaponState> {
    FOX_CLASS(HoldingCharge, "StateMachines.HoldingCharge", PlainState<IWeaponState>)
};

// Nothing: standing, or no glow running.
class EmptyState final : public PlainState<IDataState> {
    FOX_CLASS(EmptyState, "StateMachines.EmptyState", PlainState<IDataState>)
};

// Charges the glow while the unit looks at an enemy (or is forced to), and fires once it is full.
class GlowState final : public PlainState<IDataState>,
                        public ICanFire,
                        public ICanReload,
                        public ICanSwitch,
                        public ICanMelee,
                        public ICanRun,
                        public ICanAim,
                        public ICanAimingGrenade,
                        public ICanHeal {
    FOX_CLASS(GlowState, "StateMachines.GlowState", PlainState<IDataState>, ICanFire, ICanReload, ICanSwitch,
              ICanMelee, ICanRun, ICanAim, ICanAimingGrenade, ICanHeal)
public:
    GlowState(WeaponMachine* weaponMachine, std::function<void()> toPrevious, std::function<void()> exitFire,
              std::shared_ptr<matchnet::protocol::WeaponDataGroup> data, BusPtr bus, float glowDistance,
              std::function<bool()> forced, std::function<void(bool)> onCharged,
              std::function<bool()> canShoot);
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

private:
    bool EnemyInGlowRange() const;
    void Discharge(float dropDelay);

    WeaponMachine* weaponMachine_;
    std::function<void()> _ToPrevious;
    std::function<void()> _ExitFire;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> _Data;
    BusPtr _SignalBus;
    float glowDistance_;
    std::function<bool()> _Forced;
    std::function<void(bool)> _OnCharged;
    std::function<bool()> _CanShoot;
};

// After a shot of a rechargeable weapon: calls back on every frame from `delay` seconds on.
class RechargeState final : public PlainState<IDataState>,
                            public ICanFire,
                            public ICanReload,
                            public ICanSwitch,
                            public ICanMelee,
                            public ICanRun,
                            public ICanAim,
                            public ICanAimingGrenade,
                            public ICanHeal {
    FOX_CLASS(RechargeState, "StateMachines.RechargeState", PlainState<IDataState>, ICanFire, ICanReload,
              ICanSwitch, ICanMelee, ICanRun, ICanAim, ICanAimingGrenade, ICanHeal)
public:
    RechargeState(float delay, std::function<void()> onEnd);
    void Execute() override;

private:
    float _EndTime;
    std::function<void()> _OnEnd;
};

class CrouchState final : public PlainState<IDataState>, public ICanCrouch {
    FOX_CLASS(CrouchState, "StateMachines.CrouchState", PlainState<IDataState>, ICanCrouch)
public:
    CrouchState(BusPtr bus, UnitId id) : _SignalBus(std::move(bus)), _Id(std::move(id)) {}
    void OnEnter() override { _SignalBus->FireSignal(CrouchAnimatorSignal{true, _Id}); }
    void OnExit() override { _SignalBus->FireSignal(CrouchAnimatorSignal{false, _Id}); }

private:
    BusPtr _SignalBus;
    UnitId _Id;
};

// The slide of a running unit is `TackleState` (states/TackleState.h).

}  // namespace fox::battle::weapons
