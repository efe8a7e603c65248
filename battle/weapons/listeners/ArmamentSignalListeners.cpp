/*
 * Turns the signals of one unit into changes of its ArmamentController's state machines:
 * DataMachine for handling the weapon, GlowStateMachine for charging and recharging,
 * CrouchStateMachine for crouching and tackling. Many listeners first ask whether the current
 * state has a capability such as ICanAim or ICanReload, and drop the signal if not. Follow-up
 * steps go out as further signals or run later from state callbacks and delayed calls. Those
 * callbacks hold bare references to the controller or the listener, so both must outlive them.
 * AddArmamentListeners ties the listeners to their signals.
 */
#include "battle/weapons/listeners/ArmamentSignalListeners.h"

#include <algorithm>
#include <utility>

#include "battle/common/signals/AttackSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/common/weapons/ReloadLogic.h"
#include "battle/weapons/ArmamentController.h"
#include "battle/weapons/states/TackleState.h"
#include "battle/weapons/states/UnitStates.h"
#include "core/ui/StatesContainer.h"
#include "engine/time/Time.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/weapons/DropHeatSignal.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemReloadDef.h"

namespace fox::battle::weapons {
namespace {

constexpr const char* kAdditional = "Additional";

using Unit = matchnet::protocol::WeaponDataGroup;

const UnitId& IdOf(const ArmamentController& c) {
    return c.Data->IdData;
}

bool IsDead(const Unit& d) {
    return d.DeathData && d.DeathData->IsDead;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The active weapon's group text holds "Additional" (the pistol).
bool ActiveIsAdditional(const ArmamentController& c) {
    auto defs = c.ActiveGunDefinitions();
    const auto* group = defs ? defs->GroupDef.get() : nullptr;
    return group && group->Group && Contains(*group->Group, kAdditional);
}

// Searches the group path, where ActiveIsAdditional searches the Group text, so the two can
// disagree if only one string holds the word. The end of a grenade throw uses this one.
bool ActiveGroupPathIsAdditional(const ArmamentController& c) {
    auto defs = c.ActiveGunDefinitions();
    return defs && defs->GroupDef && Contains(defs->GroupDef->GroupPath(), kAdditional);
}

// The pointer does not own the ammunition. Callers fetch it anew for each use instead of storing
// it, since the active gun can change between signals. Null means no gun, no gameplay data or no
// ammunition.
shared::protocol::Ammunition* ActiveAmmo(const ArmamentController& c) {
    auto gun = c.ActiveGunData();
    return gun && gun->GamePlayData ? gun->GamePlayData->Ammunition.get() : nullptr;
}

// The behaviour of that type on the states of the unit's animator of a kind, or null.
template <class TBehaviour>
std::shared_ptr<TBehaviour> BehaviourOf(const Unit& d, matchnet::protocol::AnimatorType kind) {
    engine::Animator* animator = d.AnimatorsData ? battle::AnimatorOf(*d.AnimatorsData, kind) : nullptr;
    return animator ? animator->GetBehaviour<TBehaviour>() : nullptr;
}

void SwitchToPrevious(ArmamentController& c) {
    c.SignalBus->FireSignal(SwitchToPreviousRequestSignal{IdOf(c)});
}

// Callers send both before they change DataMachine, because the aim request can itself put an
// AimingTransaction there. For a unit that is not aiming the request does nothing: it is not
// automatic and asks for the state the unit already has.
void DropGlowAndAim(ArmamentController& c) {
    c.SignalBus->FireSignal(std::make_shared<matchnet::protocol::DropGlowSignal>(IdOf(c)));
    c.SignalBus->FireSignal(
        std::make_shared<matchnet::protocol::RequestToggleAimInputSignal>(IdOf(c), false, false));
}

void ToIdle(ArmamentController& c) {
    c.DataMachine->ChangeState<IdleState>();
}

// With the pistol in hand it is put away first, and the weapon before it comes back at the end.
std::function<void()> PutAwayPistol(ArmamentController& c) {
    if (!c.DataMachine->IsCurrentState<PistolState>()) return {};
    c.SignalBus->FireSignal(PistolSelectAnimatorSignal{IdOf(c), false, nullptr});
    return [&c] { SwitchToPrevious(c); };
}

// The same test as the glow's: an enemy in view, ahead, and within the glow distance of the aim.
bool EnemyInGlowRange(const Unit& d, float glowDistance) {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // size. With a glow distance of 10, an enemy with dot 0.5 and rotation distance 8 counts,
    // while one with dot -0.2 at the same distance does not.
    const auto* enemies = d.EnemyDetectionData.get();
    if (!enemies) return false;
    const auto count = static_cast<std::size_t>(std::max(0, enemies->EnemiesInViewCount));
    for (std::size_t i = 0;
         i < count && i < enemies->EnemyDots.size() && i < enemies->EnemyRotationDistances.size(); ++i)
        if (enemies->EnemyDots[i] > 0 && enemies->EnemyRotationDistances[i] < glowDistance) return true;
    return false;
}

// AutoShootController refreshes this value on its physics step; missing detection data counts as
// no target.
bool EnemyTargeted(const Unit& d) {
    return d.EnemyDetectionData && d.EnemyDetectionData->EnemyTargeted.Value();
}

}  // namespace

// --- shooting ---------------------------------------------------------------------------------------

ShootAttemptSignalListener::ShootAttemptSignalListener(ArmamentController& controller,
                                                       std::shared_ptr<core::ILogger> logger)
    : ArmamentSignalListener(controller, std::move(logger)),
      _LastShot(engine::Time::timeAsDouble()),
      _Settings(controller.Settings->GetSettings<AutoShootSettings>()) {}

// Filters an attempt, then either fires at once or, for a weapon with glow, starts a GlowState.
// That state receives Charged, StopFiring and CanShoot as callbacks, so the decision to fire moves
// there and is made against the conditions at that later moment.
void ShootAttemptSignalListener::OnSignal(
    const std::shared_ptr<matchnet::protocol::ShootAttemptSignal>& signal) {
    ArmamentController& c = Controller;
    const Unit& d = *c.Data;
    if (c.DataMachine->IsCurrentState<PistolState>()) {
        auto pistol = BehaviourOf<PistolBehaviour>(d, matchnet::protocol::AnimatorType::ThirdPerson);
        if (pistol && !pistol->IsBehaviourActive) return;  // not yet in hand
    }
    const bool inRange = EnemyInGlowRange(d, _Settings->GlowDistance);
    const bool forced = signal && signal->Force && signal->Force();
    const auto* ammo = ActiveAmmo(c);
    // A charge or recharge in progress swallows further attempts, so repeated signals do not
    // restart it.
    if (c.GlowStateMachine.IsCurrentState<GlowState>() || c.GlowStateMachine.IsCurrentState<RechargeState>())
        return;
    // A forced attempt replaces only the enemy in glow range. It still needs a state that can
    // glow, a living unit and at least one round in the clip.
    if (!c.DataMachine->IsCurrentState<ICanGlow>() || !(inRange || forced) || IsDead(d) || !ammo ||
        ammo->InClip < 1)
        return;

    if (!d.GlowData || !d.GlowData->GlowImplemented || !d.GlowData->GlowImplemented()) {
        // No glow: every accepted attempt fires while an enemy is targeted; only recharging paces it.
        if (EnemyTargeted(d)) BeginFiring();
        return;
    }
    // Force is handed on as a function rather than as the value read above, so that it can be
    // asked again during the charge. Without a signal it is empty.
    std::function<bool()> force = signal ? signal->Force : std::function<bool()>();
    c.GlowStateMachine.ChangeState(c.GlowStateMachine.MakeState<GlowState>(
        &c.WeaponStateMachine, [&c] { c.GlowStateMachine.SwitchToLastState(); }, [this] { StopFiring(); },
        c.Data, c.SignalBus, _Settings->GlowDistance, std::move(force), [this](bool f) { Charged(f); },
        [this] { return CanShoot(); }));
}

// FireRateMod is compared with elapsed seconds, so a larger value means slower fire. At 0.2 with
// the last shot at 10.0, the answer is no at 10.15 and yes at 10.25. Without a modifier cache the
// interval is 0. The two transactions refuse a shot while the unit is still changing over to
// firing or aiming.
bool ShootAttemptSignalListener::CanShoot() const {
    const ArmamentController& c = Controller;
    const auto* ammo = ActiveAmmo(c);
    const auto& cache = c.ModifierCache();
    const double fireRate = cache ? cache->FireRateMod : 0.0;
    return ammo && ammo->InClip > 0 && engine::Time::timeAsDouble() - _LastShot >= fireRate &&
           !c.DataMachine->IsCurrentState<RunToFireTransaction>() &&
           !c.DataMachine->IsCurrentState<AimingTransaction>();
}

// The charge began on glow distance alone, so the stricter flags are tested here: an enemy
// targeted and within weapon range. A forced shot skips both but not the death test, and a refusal
// also ends any firing under way.
void ShootAttemptSignalListener::Charged(bool forced) {
    const Unit& d = *Controller.Data;
    const bool inSight = d.AutoShootData && d.AutoShootData->EnemyInSight;
    if ((forced || (EnemyTargeted(d) && inSight)) && !IsDead(d))
        BeginFiring();
    else
        StopFiring();
}

// From a run the shot has to wait: running is blocked and a RunToFireTransaction calls FireNow
// when its time is up. From other states FireNow runs directly.
void ShootAttemptSignalListener::BeginFiring() {
    ArmamentController& c = Controller;
    if (!c.DataMachine->IsCurrentState<RunState>()) {
        FireNow();
        return;
    }
    c.SetRunBlock(true);
    c.DataMachine->ChangeState(std::make_shared<RunToFireTransaction>(
        c.GetStateTransactionSettings()->RunToFireTime, [this] { FireNow(); }));
}

// A unit already in FireState shoots again without entering the state anew; otherwise FireState
// receives MakeShot as its callback. If the state allows neither, no shot is made, yet the run
// block set by BeginFiring is still lifted.
void ShootAttemptSignalListener::FireNow() {
    ArmamentController& c = Controller;
    if (c.DataMachine->IsCurrentState<FireState>())
        MakeShot();
    else if (c.DataMachine->IsCurrentState<ICanFire>())
        c.DataMachine->ChangeState(c.DataMachine->MakeState<FireState>(IdOf(c), [this] { MakeShot(); }));
    c.SetRunBlock(false);
}

void ShootAttemptSignalListener::MakeShot() {
    ArmamentController& c = Controller;
    const Unit& d = *c.Data;
    // Stamped before anything else, so CanShoot measures the next interval from this shot.
    _LastShot = engine::Time::timeAsDouble();
    c.SignalBus->FireSignal(ShootRequestSignal{IdOf(c)});
    // While RechargeState is current, OnSignal turns attempts down. Its callback goes to
    // EmptyState, which opens the way for the next one.
    if (d.ShootData && d.ShootData->IsRechargable)
        c.GlowStateMachine.ChangeState(c.GlowStateMachine.MakeState<RechargeState>(
            d.ShootData->FireRate ? d.ShootData->FireRate() : 0.0f,
            [&c] { c.GlowStateMachine.ChangeState<EmptyState>(); }));
    // The next charge starts from OnShotGlow when the weapon supplies it, and from 0 otherwise.
    if (d.GlowData) d.GlowData->CurrentGlow = d.GlowData->OnShotGlow ? d.GlowData->OnShotGlow() : 0.0f;
    auto* ammo = ActiveAmmo(c);
    if (!ammo) return;
    ammo->Shoot();
    if (!ammo->IsClipEmpty()) return;
    // An empty pistol is not reloaded but gives way to the previous weapon. For other weapons the
    // controller chooses between reloading and drawing the additional one after the delay, by the
    // situation at that time.
    if (ActiveIsAdditional(c))
        SwitchToPrevious(c);
    else
        c.DelayedCall(0.2f, [&c] { c.ReloadOrDrawAdditional(); });
}

// The run block is lifted here too, because a cancelled RunToFireTransaction may not get as far as
// FireNow. Only firing, or the way to it, is replaced by idle, so a reload or a grenade in
// progress is left alone.
void ShootAttemptSignalListener::StopFiring() {
    ArmamentController& c = Controller;
    c.SetRunBlock(false);
    if (c.DataMachine->IsCurrentState<FireState>() || c.DataMachine->IsCurrentState<RunToFireTransaction>())
        ToIdle(c);
}

// --- reloading --------------------------------------------------------------------------------------

void ReloadSignalListener::OnSignal(
    const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& signal) {
    auto gun = Controller.ActiveGunData();
    auto wrapped = gun && gun->DefinitionsData ? gun->DefinitionsData : nullptr;
    auto reloadDef = wrapped ? wrapped->Get<shared::ItemReloadDef>() : nullptr;
    const bool partial = reloadDef && reloadDef->IsPartial;
    // Two reload listeners receive the same signal, and this comparison lets only the one whose
    // mode matches the active gun go on. A gun without a reload definition counts as not partial.
    if (partial != partial_) return;
    auto id = signal ? signal->Data : nullptr;
    const float delay = PreReloadDelay();
    if (delay > 0)
        Controller.DelayedCall(
            delay, [this, id] { Reload(id); }, false);
    else
        Reload(id);
}

// Looks up the delay by the item name of the active weapon. If a link in the chain is missing the
// result is 0, and OnSignal then reloads at once.
float ReloadSignalListener::PreReloadDelay() const {
    auto weapon = ActiveWeapon::Of(*Controller.Data);
    auto wrapped = weapon && weapon->Weapon
                       ? weapon->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                       : nullptr;
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    const auto& configs = Controller.ItemConfigs();
    if (!name || !name->Name || !configs) return 0;
    auto container = configs->GetItemConfigs(*name->Name);
    auto config = container ? container->GetConfig<matchnet::ItemPreReloadDelayConfig>() : nullptr;
    return config ? config->Delay : 0;
}

// May run some time after the request, so state, gun and ammunition are examined here and not in
// OnSignal. A state that cannot reload but can switch to special brings back the previous weapon
// instead.
void ReloadSignalListener::Reload(const std::shared_ptr<shared::protocol::IdIntData>& id) {
    ArmamentController& c = Controller;
    if (!c.DataMachine->IsCurrentState<ICanReload>()) {
        if (c.DataMachine->IsCurrentState<ICanSwitchToSpecial>()) SwitchToPrevious(c);
        return;
    }
    auto gun = c.ActiveGunData();
    // Tested again because another gun may have become active during the delay.
    if (partial_) {
        auto reloadDef =
            gun && gun->DefinitionsData ? gun->DefinitionsData->Get<shared::ItemReloadDef>() : nullptr;
        if (!reloadDef || !reloadDef->IsPartial) return;
    }
    if (ActiveIsAdditional(c)) {
        SwitchToPrevious(c);
        return;
    }
    auto* ammo = ActiveAmmo(c);
    // A full clip or an empty reserve ends the request before any signal is sent, so aim and glow
    // stay as they are.
    if (!ammo || ammo->IsClipFull() || ammo->FreeAmmo < 1) return;
    DropGlowAndAim(c);
    // The animator signal and the reload logic share this one key object, so a change made through
    // one is seen by the other.
    auto key = std::make_shared<StateBlockerKey>(true);
    c.SignalBus->FireSignal(ReloadGunAnimatorSignal{id, key, partial_});
    if (!partial_) c.SignalBus->FireSignal(std::make_shared<matchnet::protocol::DropHeatSignal>(IdOf(c)));
    auto done = [&c] { ToIdle(c); };
    std::shared_ptr<IReloadLogic> logic;
    if (partial_) {
        const Unit& d = *c.Data;
        // The part-reload behaviour is taken from the first-person animator for the current client
        // and from the third-person one for other units. It may be null.
        const bool local = d.CurrentData && d.CurrentData->IsCurrent();
        logic = std::make_shared<PartialReloadLogic>(
            key, gun->GamePlayData, done,
            BehaviourOf<PartReloadedBehaviour>(d, local ? matchnet::protocol::AnimatorType::FirstPerson
                                                        : matchnet::protocol::AnimatorType::ThirdPerson));
    } else {
        // No null test on gun is needed: ammo was reached through the active gun and its
        // GamePlayData.
        logic = std::make_shared<ReloadLogic>(key, gun->GamePlayData, done);
    }
    c.DataMachine->ChangeState(std::make_shared<ReloadState>(std::move(logic), c.SignalBus, IdOf(c)));
}

// --- aiming -----------------------------------------------------------------------------------------

ToggleAimSignalListener::ToggleAimSignalListener(ArmamentController& controller,
                                                 std::shared_ptr<core::ILogger> logger,
                                                 core::StatesContainer* aimButtonContainer)
    : ArmamentSignalListener(controller, std::move(logger)), _AimButtonContainer(aimButtonContainer) {
    if (_AimButtonContainer) _AimButtonContainer->SetState("Normal");
}

void ToggleAimSignalListener::OnSignal(
    const std::shared_ptr<matchnet::protocol::RequestToggleAimInputSignal>& signal) {
    if (!signal) return;
    ArmamentController& c = Controller;
    const Unit& d = *c.Data;
    // Automatic requests pass for a dead unit and skip the comparison with the present aim, but
    // they too need a state that can aim. A manual request to aim while already aiming is dropped.
    if ((!signal->Automatic && IsDead(d)) || !c.DataMachine->IsCurrentState<ICanAim>()) return;
    const bool aiming = d.ShootData && d.ShootData->IsAiming;
    if (!signal->Automatic && signal->AimSet == aiming) return;
    // Built on the first accepted request and reused afterwards, so IsAutomatic has to be set
    // again each time before the state is entered.
    if (!_aimingTransaction)
        _aimingTransaction = std::make_shared<AimingTransaction>(
            c.Data, c.CameraSettings, c.SignalBus,
            [&c] {
                // Other listeners recognise the pistol by PistolState, so ending in idle with it
                // in hand would make them miss it.
                if (ActiveIsAdditional(c))
                    c.DataMachine->ChangeState<PistolState>();
                else
                    ToIdle(c);
            },
            _AimButtonContainer);
    _aimingTransaction->IsAutomatic = signal->Automatic;
    c.DataMachine->ChangeState(_aimingTransaction);
    c.SignalBus->FireSignal(AimConfirmedSignal{signal->AimSet});
}

// --- crouching and tackling ---------------------------------------------------------------------------

bool CrouchSignalListenerStrategy::Condition() const {
    // Missing movement data counts as not running; Process then returns without doing anything.
    const auto& move = _Controller.Data->MoveData;
    return !(move && move->IsRunning);
}

void CrouchSignalListenerStrategy::Process() {
    ArmamentController& c = _Controller;
    auto& move = c.Data->MoveData;
    if (!move) return;
    // Any other state, such as a tackle under way, ignores the request, which keeps IsCrouching in
    // step with the state machine.
    if (!c.CrouchStateMachine.IsCurrentState<CrouchState>() &&
        !c.CrouchStateMachine.IsCurrentState<EmptyState>())
        return;
    if (IsDead(*c.Data) && !move->IsCrouching) return;  // a dead unit may only stand up
    move->IsCrouching = !move->IsCrouching;
    if (move->IsCrouching)
        c.CrouchStateMachine.ChangeState(std::make_shared<CrouchState>(c.SignalBus, IdOf(c)));
    else
        c.CrouchStateMachine.ChangeState<EmptyState>();
}

TackleSignalListenerStrategy::TackleSignalListenerStrategy(
    ArmamentController& controller,
    std::shared_ptr<matchnet::protocol::CharacterControllerData> characterController)
    : _Controller(controller),
      _MovementSettings(controller.Settings->GetSettings<MovementSettings>()),
      _CameraSettings(controller.Settings->GetSettings<FpsCameraSettings>()),
      _CharacterController(std::move(characterController)) {}

// Requires a running unit, the opposite of the crouch condition, and a finished cooldown.
bool TackleSignalListenerStrategy::Condition() const {
    const auto& move = _Controller.Data->MoveData;
    return move && move->IsRunning && !_CooldownIsActive;
}

void TackleSignalListenerStrategy::Process() {
    ArmamentController& c = _Controller;
    const Unit& d = *c.Data;
    if (!c.CrouchStateMachine.IsCurrentState<EmptyState>() &&
        !c.CrouchStateMachine.IsCurrentState<ICanTackle>())
        return;
    if (IsDead(d) || !d.MoveData) return;
    // Set before the state starts and cleared by both endings below, which can use MoveData
    // because it was tested above.
    d.MoveData->IsTackling = true;
    c.CrouchStateMachine.ChangeState(std::make_shared<TackleState>(
        c.SignalBus, IdOf(c), d.CurrentData, _MovementSettings, _CameraSettings, d.ViewData, d.ShootData,
        _CharacterController,
        [this] {
            // This ending leaves the unit standing, with the cooldown started.
            ArmamentController& owner = _Controller;
            owner.Data->MoveData->IsTackling = false;
            owner.CrouchStateMachine.ChangeState<EmptyState>();
            StartCooldown();
        },
        [this] {
            // This ending passes into a crouch. A unit that died meanwhile stays in EmptyState,
            // and neither the crouch nor the cooldown begins.
            ArmamentController& owner = _Controller;
            owner.CrouchStateMachine.ChangeState<EmptyState>();
            owner.Data->MoveData->IsTackling = false;
            if (IsDead(*owner.Data)) return;
            owner.Data->MoveData->IsCrouching = true;
            owner.CrouchStateMachine.ChangeState(std::make_shared<CrouchState>(owner.SignalBus, IdOf(owner)));
            StartCooldown();
        }));
}

// With a TackleCooldown of 3, a request 2 after the tackle's end still finds the flag set and is
// refused.
void TackleSignalListenerStrategy::StartCooldown() {
    _CooldownIsActive = true;
    _Controller.DelayedCall(_MovementSettings->TackleCooldown, [this] { _CooldownIsActive = false; });
}

ToggleCrouchSignalListener::ToggleCrouchSignalListener(
    ArmamentController& controller, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<matchnet::protocol::CharacterControllerData> characterController)
    : ArmamentSignalListener(controller, std::move(logger)),
      _Strategies{
          std::make_shared<CrouchSignalListenerStrategy>(controller),
          std::make_shared<TackleSignalListenerStrategy>(controller, std::move(characterController))} {}

void ToggleCrouchSignalListener::OnSignal(
    const std::shared_ptr<matchnet::protocol::RequestToggleCrouchInputSignal>&) {
    // Running selects the tackle and not running selects the crouch. A running unit in cooldown
    // matches neither, so the request has no effect.
    for (const auto& strategy : _Strategies)
        if (strategy->Condition()) strategy->Process();
}

// --- grenades, healing ------------------------------------------------------------------------------

void AimingGrenadeSignalListener::OnSignal(const AimingGrenadeInputSignal&) {
    ArmamentController& c = Controller;
    // Taken before the state change below, after which PistolState would no longer be current.
    auto finish = PutAwayPistol(c);
    DropGlowAndAim(c);
    c.DataMachine->ChangeState(std::make_shared<GrenadeAimingState>(
        c.Data->AimAssistanceData,
        [&c, finish] {
            if (finish)
                finish();
            else
                ToIdle(c);
        },
        c.SignalBus, IdOf(c)));
}

void ThrowGrenadeSignalListener::OnSignal(const ThrowGrenadeInputSignal&) {
    ArmamentController& c = Controller;
    // Sent ahead of the state test, so the glow is lost even when the throw is refused.
    c.SignalBus->FireSignal(std::make_shared<matchnet::protocol::DropGlowSignal>(IdOf(c)));
    if (!c.DataMachine->IsCurrentState<ICanThrowGrenade>()) return;
    c.DataMachine->ChangeState(std::make_shared<GrenadeThrownState>(
        c.GetStateTransactionSettings()->GrenadeThrowOutTime,
        [&c] {
            // The weapon is examined when the throw ends, not when it starts.
            if (ActiveGroupPathIsAdditional(c))
                SwitchToPrevious(c);
            else
                ToIdle(c);
        },
        c.SignalBus, IdOf(c)));
}

void HealingSignalListener::OnSignal(const HealingInputSignal& signal) {
    ArmamentController& c = Controller;
    auto finish = PutAwayPistol(c);
    DropGlowAndAim(c);
    c.DataMachine->ChangeState(std::make_shared<HealState>(
        signal.BlockKey,
        [&c, finish] {
            // After the pistol the previous weapon returns and the heal-out step is skipped.
            // Otherwise HealOutTransaction runs first, and an empty clip then leads to a reload
            // request instead of idle. Going through the signal brings in the choice between full
            // and partial reload and the pre-reload delay.
            if (finish) {
                finish();
                return;
            }
            c.DataMachine->ChangeState(
                std::make_shared<HealOutTransaction>(c.GetStateTransactionSettings()->HealOutTime, [&c] {
                    const auto* ammo = ActiveAmmo(c);
                    if (ammo && ammo->IsClipEmpty())
                        c.SignalBus->FireSignal(
                            std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(IdOf(c), true));
                    else
                        ToIdle(c);
                }));
        },
        c.SignalBus, IdOf(c)));
}

// --- death and respawn ------------------------------------------------------------------------------

void DeadSignalListener::OnSignal(const DeathLocalSignal&) {
    ArmamentController& c = Controller;
    const Unit& d = *c.Data;
    c.SignalBus->FireSignal(std::make_shared<matchnet::protocol::DropGlowSignal>(IdOf(c)));
    // Sent as automatic, because ToggleAimSignalListener refuses manual requests from a dead unit.
    // Automatic requests are not compared with the present aim, hence the IsAiming test here.
    if (d.ShootData && d.ShootData->IsAiming)
        c.SignalBus->FireSignal(
            std::make_shared<matchnet::protocol::RequestToggleAimInputSignal>(IdOf(c), false, true));
    // The request is a toggle, so it is sent only to a crouching unit. Standing up is the one
    // change the crouch strategy allows after death.
    if (d.MoveData && d.MoveData->IsCrouching)
        c.SignalBus->FireSignal(
            std::make_shared<matchnet::protocol::RequestToggleCrouchInputSignal>(IdOf(c)));
    if (c.DataMachine->IsCurrentState<PistolState>()) SwitchToPrevious(c);
}

void LiveSignalListener::OnSignal(const LiveLocalSignal&) {
    ArmamentController& c = Controller;
    c.ReloadWeaponInSelectedEquipment();
    // Whatever state the unit died in is replaced by idle before the active weapon is set up.
    ToIdle(c);
    c.SetupActiveWeapon(true);
    RaiseWeaponLayer(*c.SignalBus, IdOf(c), 0);
}

void GlowDropSignalListener::OnSignal(const std::shared_ptr<matchnet::protocol::DropGlowSignal>&) {
    // Only the accumulated charge is reset; the state of GlowStateMachine is not changed here.
    if (auto& glow = Controller.Data->GlowData) glow->CurrentGlow = 0;
}

void PostProcessesListener::OnSignal(const std::shared_ptr<UpdatePostProcesses>&) {}

void DrawWeaponSignalListener::OnSignal(const DrawWeaponSignal&) {
    Controller.DrawWeapon();
}

// --- the table --------------------------------------------------------------------------------------

void AddArmamentListeners(ArmamentController& c, const std::shared_ptr<core::ILogger>& logger,
                          core::StatesContainer* aimButtonContainer,
                          std::shared_ptr<matchnet::protocol::CharacterControllerData> characterController) {
    c.AddListener<ThrowGrenadeInputSignal>(std::make_shared<ThrowGrenadeSignalListener>(c, logger));
    c.AddListener<AimingGrenadeInputSignal>(std::make_shared<AimingGrenadeSignalListener>(c, logger));
    c.AddListener<HealingInputSignal>(std::make_shared<HealingSignalListener>(c, logger));
    c.AddListener<DeathLocalSignal>(std::make_shared<DeadSignalListener>(c, logger));
    c.AddListener<LiveLocalSignal>(std::make_shared<LiveSignalListener>(c, logger));
    c.AddListener<matchnet::protocol::RequestToggleAimInputSignal>(
        std::make_shared<ToggleAimSignalListener>(c, logger, aimButtonContainer));
    c.AddListener<matchnet::protocol::RequestToggleCrouchInputSignal>(
        std::make_shared<ToggleCrouchSignalListener>(c, logger, std::move(characterController)));
    // The listener takes its creation time as the last shot, so the first fire interval counts
    // from this registration.
    c.AddListener<matchnet::protocol::ShootAttemptSignal>(
        std::make_shared<ShootAttemptSignalListener>(c, logger));
    // Both reload listeners are needed: without the second, guns with a partial reload would get
    // no answer to the signal.
    c.AddListener<matchnet::protocol::ReloadWeaponRequestSignal>(
        std::make_shared<ReloadSignalListener>(c, logger));
    c.AddListener<matchnet::protocol::ReloadWeaponRequestSignal>(
        std::make_shared<PartialReloadSignalListener>(c, logger));
    c.AddListener<UpdatePostProcesses>(std::make_shared<PostProcessesListener>(c, logger));
    c.AddListener<matchnet::protocol::DropGlowSignal>(std::make_shared<GlowDropSignalListener>(c, logger));
    c.AddListener<DrawWeaponSignal>(std::make_shared<DrawWeaponSignalListener>(c, logger));
}

}  // namespace fox::battle::weapons

// One entry per type, sorted by name and fully qualified because the namespace is already closed.
FOX_TYPE(fox::battle::weapons::AimingGrenadeSignalListener)
FOX_TYPE(fox::battle::weapons::CrouchSignalListenerStrategy)
FOX_TYPE(fox::battle::weapons::DeadSignalListener)
FOX_TYPE(fox::battle::weapons::DrawWeaponSignalListener)
FOX_TYPE(fox::battle::weapons::GlowDropSignalListener)
FOX_TYPE(fox::battle::weapons::HealingSignalListener)
FOX_TYPE(fox::battle::weapons::ICrouchSignalListenerStrategy)
FOX_TYPE(fox::battle::weapons::LiveSignalListener)
FOX_TYPE(fox::battle::weapons::PartialReloadSignalListener)
FOX_TYPE(fox::battle::weapons::PostProcessesListener)
FOX_TYPE(fox::battle::weapons::ReloadSignalListener)
FOX_TYPE(fox::battle::weapons::ShootAttemptSignalListener)
FOX_TYPE(fox::battle::weapons::TackleSignalListenerStrategy)
FOX_TYPE(fox::battle::weapons::ThrowGrenadeSignalListener)
FOX_TYPE(fox::battle::weapons::ToggleAimSignalListener)
FOX_TYPE(fox::battle::weapons::ToggleCrouchSignalListener)
