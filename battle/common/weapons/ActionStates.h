/*
 * Declares the states of a unit's actions, each built from a base that gives its life cycle and a
 * set of ICan... markers. States on PlainState override just the steps they need, while those on
 * TransactionState supply a Duration and, where needed, its enter, exit and toggle hooks. What a
 * state needs comes in through its constructor: callbacks for reporting back, the signal bus, the
 * unit's id and records shared with other code. Several states keep progress flags that are not
 * reset on entry, so check these before reusing an object.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/state-machines/TransactionState.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/MeleeTarget.h"
#include "battle/common/weapons/ReloadLogic.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "battle/common/weapons/StateMarkers.h"
#include "core/signals/SignalBus.h"
#include "engine/tween/Tween.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"

namespace fox::core {
// A forward declaration is enough because the header only holds a pointer; the .cpp includes the
// full type.
class StatesContainer;
}

// The states of a unit's action machine: what the unit is doing with its hands.
namespace fox::battle::weapons {

using BusPtr = std::shared_ptr<core::SignalBus>;

// A state whose steps do nothing unless a subclass gives them.
template <class TState>
class PlainState : public rt::Object, public TState {
    FOX_INLINE_CLASS(PlainState, TypeName(), rt::Object, TState)
public:
    // Empty bodies rather than pure virtuals, so a state such as FireState can override OnEnter
    // alone.
    void OnEnter() override {}
    void Execute() override {}
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}

private:
    // Puts TState's full name between the brackets. The string is static because callers get a
    // bare pointer into it: a local string would be gone on return. Each TState has its own copy,
    // built on first use.
    static const char* TypeName() {
        static const std::string name = "StateMachines.PlainState`1[" + rt::TypeOf<TState>().FullName() + "]";
        return name.c_str();
    }
};

// The animator's "Weapon_rotation" layer: lowered while the hands do something else than hold the gun.
void LowerWeaponLayer(core::SignalBus& bus, const UnitId& id, float transition);
// Neither helper counts calls, so a state that lowers the layer has to see to raising it again on
// its own way out.
void RaiseWeaponLayer(core::SignalBus& bus, const UnitId& id, float transition);

// Has no data and no steps; its markers are all it adds. ICanThrowGrenade and ICanSwitchToSpecial
// are not among them.
class IdleState final : public PlainState<IDataState>,
                        public ICanFire,
                        public ICanReload,
                        public ICanSwitch,
                        public ICanMelee,
                        public ICanRun,
                        public ICanAim,
                        public ICanGlow,
                        public ICanAimingGrenade,
                        public ICanHeal {
    // The markers stand twice in each state, as C++ bases and as FOX_CLASS arguments. Keep the two
    // lists the same when adding or removing one.
    FOX_CLASS(IdleState, "StateMachines.IdleState", PlainState<IDataState>, ICanFire, ICanReload, ICanSwitch,
              ICanMelee, ICanRun, ICanAim, ICanGlow, ICanAimingGrenade, ICanHeal)
};

// Entering performs one shot; further shots are the listener's while this state stays.
class FireState final : public PlainState<IDataState>,
                        public ICanFire,
                        public ICanReload,
                        public ICanSwitch,
                        public ICanMelee,
                        public ICanAim,
                        public ICanGlow,
                        public ICanAimingGrenade,
                        public ICanHeal {
    FOX_CLASS(FireState, "StateMachines.FireState", PlainState<IDataState>, ICanFire, ICanReload, ICanSwitch,
              ICanMelee, ICanAim, ICanGlow, ICanAimingGrenade, ICanHeal)
public:
    // The shot itself is the callback's work; with an empty callback, entering does nothing.
    // FireState carries IdleState's markers except ICanRun.
    FireState(UnitId id, std::function<void()> onEnter) : Id(std::move(id)), _OnEnter(std::move(onEnter)) {}
    void OnEnter() override {
        if (_OnEnter) _OnEnter();
    }
    UnitId Id;

private:
    std::function<void()> _OnEnter;
};

// Keeps MoveData's IsRunning true from entry to exit. It has the same markers as IdleState plus
// ICanThrowGrenade.
class RunState final : public PlainState<IDataState>,
                       public ICanFire,
                       public ICanReload,
                       public ICanSwitch,
                       public ICanMelee,
                       public ICanRun,
                       public ICanAim,
                       public ICanGlow,
                       public ICanAimingGrenade,
                       public ICanThrowGrenade,
                       public ICanHeal {
    FOX_CLASS(RunState, "StateMachines.RunState", PlainState<IDataState>, ICanFire, ICanReload, ICanSwitch,
              ICanMelee, ICanRun, ICanAim, ICanGlow, ICanAimingGrenade, ICanThrowGrenade, ICanHeal)
public:
    // Each of the three arguments may be empty, as each is tested before use. animation receives
    // true on entry and false on exit; onExit has no counterpart on entry.
    RunState(std::shared_ptr<shared::protocol::MoveData> moveData, std::function<void()> onExit,
             std::function<void(bool)> animation)
        : moveData_(std::move(moveData)), _OnExit(std::move(onExit)), _Animation(std::move(animation)) {}
    void OnEnter() override;
    void OnExit() override;

private:
    std::shared_ptr<shared::protocol::MoveData> moveData_;
    std::function<void()> _OnExit;
    std::function<void(bool)> _Animation;
};

// A timed step between running and firing: onEnd goes to the base class, and this class adds only
// the length, fixed at construction, and the ICanFire marker.
class RunToFireTransaction final : public TransactionState, public ICanFire {
    FOX_CLASS(RunToFireTransaction, "StateMachines.RunToFireTransaction", TransactionState, ICanFire)
public:
    RunToFireTransaction(float duration, std::function<void()> onEnd)
        : TransactionState(std::move(onEnd)), _Duration(duration) {}

protected:
    float Duration() const override { return _Duration; }

private:
    float _Duration;
};

// Runs a reload logic with the weapon layer lowered.
class ReloadState final : public PlainState<IDataState>,
                          public ICanFire,
                          public ICanSwitch,
                          public ICanMelee,
                          public ICanGlow,
                          public ICanAimingGrenade,
                          public ICanHeal,
                          public IContinuous<float> {
    FOX_CLASS(ReloadState, "StateMachines.ReloadState", PlainState<IDataState>, ICanFire, ICanSwitch,
              ICanMelee, ICanGlow, ICanAimingGrenade, ICanHeal, IContinuous<float>)
public:
    // The logic and the bus are used without a null test, so both must be set.
    ReloadState(std::shared_ptr<IReloadLogic> logic, BusPtr bus, UnitId id)
        : _Logic(std::move(logic)), _SignalBus(std::move(bus)), _Id(std::move(id)) {}
    void OnEnter() override;
    // The per-frame steps go straight to the logic; only entry and exit add work of this state's
    // own, the weapon layer.
    void Execute() override { _Logic->Execute(); }
    void ExecuteLate() override { _Logic->ExecuteLate(); }
    void ExecuteFixed() override { _Logic->ExecuteFixed(); }
    void OnExit() override;
    // Asked from the logic at each call and not stored, so a length that the logic changes during
    // the reload shows up here.
    float Duration() const override { return _Logic->Duration(); }

    // Returns a reference to the member; copy the pointer to keep the logic beyond this state's
    // life.
    const std::shared_ptr<IReloadLogic>& Logic() const { return _Logic; }

private:
    std::shared_ptr<IReloadLogic> _Logic;
    BusPtr _SignalBus;
    UnitId _Id;
};

// One blow at the chosen target: struck once after DelayBeforeAttack, done after Time.
class MeleeState final : public PlainState<IDataState>, public ICanReload {
    FOX_CLASS(MeleeState, "StateMachines.MeleeState", PlainState<IDataState>, ICanReload)
public:
    // settings and bus must be set. target, meleeDamageDef, onComplete and transformData may be
    // null; without a target or a damage definition the state still runs its full time but strikes
    // nothing.
    MeleeState(std::shared_ptr<MeleeTarget> target, std::shared_ptr<MeleeSettings> settings,
               std::shared_ptr<shared::ItemDamageDef> meleeDamageDef, BusPtr bus, UnitId id,
               std::shared_ptr<matchnet::protocol::WeaponConstructData> meleeConstructData,
               std::function<void()> onComplete, std::shared_ptr<TransformData> transformData);
    void OnEnter() override;
    void Execute() override;

    // Tells that the moment of the blow has passed, not that it hit: it turns true even when
    // Attack finds no damagable target.
    bool IsAttacked() const { return attacked_; }

private:
    void Attack();

    std::shared_ptr<MeleeTarget> _Target;
    std::shared_ptr<MeleeSettings> _Settings;
    std::shared_ptr<shared::ItemDamageDef> _DamageDef;
    BusPtr _SignalBus;
    UnitId _Id;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> _ConstructData;
    std::function<void()> _OnComplete;
    std::shared_ptr<TransformData> transformData_;
    // Engine time at entry, from which Execute measures both the delay and the end.
    float _StartTime = 0;
    // Goes from false to true once and is not reset on entry, so an object serves for a single
    // blow.
    bool attacked_ = false;
    bool _Completed = false;
};

// Aiming a grenade, with aim assistance off; given up after 5 s of unscaled time without a throw.
class GrenadeAimingState final : public PlainState<IDataState>, public ICanThrowGrenade {
    FOX_CLASS(GrenadeAimingState, "StateMachines.GrenadeAimingState", PlainState<IDataState>,
              ICanThrowGrenade)
public:
    static constexpr float MaxAimTime = 5.0f;

    // The timer is killed with `owner` (the unit's object) when that goes first.
    GrenadeAimingState(std::shared_ptr<shared::protocol::AimAssistanceData> aimAssistance,
                       std::function<void()> onEnd, BusPtr bus, UnitId id,
                       const engine::Object* owner = nullptr);
    ~GrenadeAimingState() override;
    void OnEnter() override;
    void OnExit() override;

private:
    // Does nothing when no timer is running, so entry, exit and the destructor can each call it
    // without a test.
    void KillTimer();

    std::shared_ptr<shared::protocol::AimAssistanceData> aimAssistance_;
    std::function<void()> _OnEnd;
    BusPtr _SignalBus;
    UnitId _Id;
    // Not owned, and may be null, in which case the timer is linked to nothing. It is read on
    // entry, so the object must still exist then.
    const engine::Object* _Owner;
    // Set only while the countdown runs; null before entry, after a kill and once the time limit
    // has fired.
    std::shared_ptr<engine::Tween> _Timer;
};

// The time after the throw, with the weapon layer lowered throughout. The layer work sits in
// OnStateEnter and OnStateExit, the hooks of TransactionState, rather than in OnEnter and OnExit
// as in the PlainState classes.
class GrenadeThrownState final : public TransactionState, public ICanReload, public ICanSwitchToSpecial {
    FOX_CLASS(GrenadeThrownState, "StateMachines.GrenadeThrownState", TransactionState, ICanReload,
              ICanSwitchToSpecial)
public:
    GrenadeThrownState(float duration, std::function<void()> onEnd, BusPtr bus, UnitId id)
        : TransactionState(std::move(onEnd)),
          _Duration(duration),
          _SignalBus(std::move(bus)),
          _Id(std::move(id)) {}

protected:
    float Duration() const override { return _Duration; }
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    float _Duration;
    BusPtr _SignalBus;
    UnitId _Id;
};

// Healing until the consumable releases its key.
class HealState final : public PlainState<IDataState>, public ICanSwitch {
    FOX_CLASS(HealState, "StateMachines.HealState", PlainState<IDataState>, ICanSwitch)
public:
    // key may be null, which ends the healing at the first Execute; onEnd may be empty. The bus is
    // used without a test and must be set.
    HealState(StateBlockerKeyPtr key, std::function<void()> onEnd, BusPtr bus, UnitId id)
        : _Key(std::move(key)), _OnEnd(std::move(onEnd)), _SignalBus(std::move(bus)), _Id(std::move(id)) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

private:
    StateBlockerKeyPtr _Key;
    std::function<void()> _OnEnd;
    BusPtr _SignalBus;
    UnitId _Id;
    // Keeps _OnEnd from running again while the state is still current. Entry does not reset it,
    // so each heal needs a new object.
    bool _Ended = false;
};

// A timed step with a length fixed at construction and no work of its own; ICanReload is its only
// marker.
class HealOutTransaction final : public TransactionState, public ICanReload {
    FOX_CLASS(HealOutTransaction, "StateMachines.HealOutTransaction", TransactionState, ICanReload)
public:
    HealOutTransaction(float duration, std::function<void()> onEnd)
        : TransactionState(std::move(onEnd)), _Duration(duration) {}

protected:
    float Duration() const override { return _Duration; }

private:
    float _Duration;
};

// Into and out of aiming over the weapon's aim time; one object per unit, re-entered for each change.
class AimingTransaction final : public TransactionState,
                                public ICanReload,
                                public ICanSwitch,
                                public ICanAim,
                                public ICanGlow {
    FOX_CLASS(AimingTransaction, "StateMachines.AimingTransaction", TransactionState, ICanReload, ICanSwitch,
              ICanAim, ICanGlow)
public:
    // data, camera and bus are used without a null test. For a unit that is current, data must
    // also hold AimFOVData with both of its functions set. aimButton may be null; it is not owned,
    // so it has to outlive the changes of aim made through this object.
    AimingTransaction(std::shared_ptr<matchnet::protocol::WeaponDataGroup> data,
                      std::shared_ptr<FpsCameraSettings> camera, BusPtr bus, std::function<void()> onEnd,
                      core::StatesContainer* aimButton = nullptr);

    // Set by the aim listener before each change: no button asked for it.
    bool IsAutomatic = false;

    // Public here, while the other transaction states keep it protected. The value is the one
    // computed at the latest entry, and 0 before the first.
    float Duration() const override { return _Duration; }

protected:
    void OnStateEnter() override;
    void OnToggle() override;

private:
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> _Data;
    std::shared_ptr<FpsCameraSettings> _Camera;
    BusPtr _SignalBus;
    core::StatesContainer* aimButton_;
    float _Duration = 0;
};

// The additional weapon is in hand.
class PistolState final : public PlainState<IDataState>,
                          public ICanSwitchToSpecial,
                          public ICanMelee,
                          public ICanGlow,
                          public ICanAimingGrenade,
                          public ICanHeal {
    // Has no steps of its own. It carries ICanSwitchToSpecial in place of ICanSwitch, and none of
    // ICanFire, ICanReload, ICanRun or ICanAim.
    FOX_CLASS(PistolState, "StateMachines.PistolState", PlainState<IDataState>, ICanSwitchToSpecial,
              ICanMelee, ICanGlow, ICanAimingGrenade, ICanHeal)
};

// A weapon change in progress, until the animation releases its key.
class SwitchWeaponState final : public PlainState<IDataState>,
                                public ICanSwitch,
                                public ICanRun,
                                public IContinuous<float> {
    FOX_CLASS(SwitchWeaponState, "StateMachines.SwitchWeaponState", PlainState<IDataState>, ICanSwitch,
              ICanRun, IContinuous<float>)
public:
    SwitchWeaponState(std::shared_ptr<ui::IBlockKey> key, std::function<void()> exitCallback)
        : _blockerKey(std::move(key)), _ExitCallback(std::move(exitCallback)) {}
    // Once the animation released the key, the callback leaves the state (so it runs once in
    // practice); a key that stays active keeps the state.
    void Execute() override {
        // A null key works the other way round from HealState: there it ends the state at once,
        // here the callback is not called and the state waits for something else to leave it.
        if (_blockerKey && !_blockerKey->GetIsActive() && _ExitCallback) _ExitCallback();
    }
    float Duration() const override { return _switchDuration; }
    // Shares the very key that Execute polls, so releasing it through this pointer ends the change
    // at the next Execute.
    const std::shared_ptr<ui::IBlockKey>& Key() const { return _blockerKey; }

private:
    std::shared_ptr<ui::IBlockKey> _blockerKey;
    std::function<void()> _ExitCallback;
    float _switchDuration = 0;
};

}  // namespace fox::battle::weapons
