/*
 * Drives one unit's weapon side: it binds the active weapon's numbers into the unit's records as
 * functions, steps the state machines and decides whether the unit may run. Initialize loads the
 * settings that later calls read, binds the functions, fills the ammunition and enters the first
 * states, so it must come before the updates. The bound functions read one shared Caches object,
 * which RefreshActiveWeaponCaches rewrites in place, so a weapon change needs no new binding.
 * Signals carry the results out, such as run changes, view rebuilds and the gun id.
 */
#include "battle/weapons/ArmamentController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/DamageDistributionCurve.h"
#include "battle/common/weapons/WeaponViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::weapons {
namespace {

using Caches = ArmamentController::Caches;

std::string StateName(const IState* state) {
    return state ? state->GetType().Name() : std::string();
}

std::string NameOf(const matchnet::protocol::WeaponDataGroup& data) {
    return data.NameData && data.NameData->Name ? *data.NameData->Name : std::string();
}

// A spread number from the item config while it is active, else from the weapon's definition.
float Spread(const Caches& c, float matchnet::ItemSpreadConfig::*config, float shared::ItemSpreadDef::*def) {
    // An active config wins even where its number is 0: with 0 in the config and 0.5 in the
    // definition the result is 0. The definition counts only when the config is missing or
    // inactive.
    if (c.SpreadConfig && c.SpreadConfig->IsActive) return (*c.SpreadConfig).*config;
    const auto* spread = c.ActiveGunDef ? c.ActiveGunDef->SpreadDef.get() : nullptr;
    return spread ? spread->*def : 0.0f;
}

// The first member pointer picks a record in the gun's group, the second a field in that record.
// If the group or the record is missing, the result is TValue{}, which is 0 for a number and false
// for a flag.
template <class TDef, class TValue>
TValue FromDef(const Caches& c, std::shared_ptr<TDef> matchnet::protocol::GunDefGroup::*def,
               TValue TDef::*value) {
    const TDef* d = c.ActiveGunDef ? (*c.ActiveGunDef.*def).get() : nullptr;
    return d ? d->*value : TValue{};
}

}  // namespace

ArmamentController::ArmamentController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<core::SettingsGameService> settings, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<core::ILogger> logger, std::shared_ptr<matchnet::IMessageSender> messageSender,
    std::shared_ptr<backend::SharedTimeContextService> sharedTime,
    std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor, core::StatesContainer* aimButtonContainer,
    std::shared_ptr<matchnet::ItemConfigsService> itemConfigsService, ListenerBuilder listenerBuilder)
    : DataGroupController(data, std::move(logger)),
      Settings(std::move(settings)),
      SignalBus(std::move(signalBus)),
      listenerBuilder_(std::move(listenerBuilder)),
      _CoroutineExecutor(std::move(coroutineExecutor)),
      _SharedTimeContextService(std::move(sharedTime)),
      _AimButtonContainer(aimButtonContainer),
      _ItemConfigsService(std::move(itemConfigsService)),
      _MessageSender(std::move(messageSender)) {
    if (Data && Data->StateData) {
        // Weak: the unit's records may outlive this controller.
        std::weak_ptr<ActionStateMachine> machine = DataMachine;
        // Once the machine is gone, lock gives null and so does this function.
        Data->StateData->SetDataMachine([machine] { return std::shared_ptr<rt::Object>(machine.lock()); });
    }
    // This is a stored copy, not a live reading; OnDriverChange takes it again.
    _IsCurrent = Data && Data->CurrentData && Data->CurrentData->IsCurrent();
    // RunLogic reads EmptyState on this machine as standing, and a unit that is not standing
    // cannot start to run.
    CrouchStateMachine.ChangeState<EmptyState>();
    if (SignalBus) {
        // The handlers capture this directly, so the subscriptions in links_ must end before the
        // controller does.
        links_ += SignalBus->SubscribeScoped<StateInfoSignal>(
            [this](const StateInfoSignal&) { OnStateInfo(); }, this);
        links_ += SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
            [this](const matchnet::protocol::EndGameSignal&) { OnGameEnd(); }, this);
    }
}

ArmamentController::~ArmamentController() {
    // Pending actions may use this controller, so no timer may outlast it. After Dispose the list
    // is already empty and this does nothing.
    KillTimers();
}

void ArmamentController::DelayedCall(float seconds, std::function<void()> action, bool unscaled) {
    // Finished timers are dropped at each new call, which keeps the list from growing over a long
    // match.
    std::erase_if(_Timers, [](const auto& timer) { return !timer->IsActive(); });
    auto timer = engine::Tweens::DelayedCall(seconds, std::move(action), unscaled);
    if (timer) _Timers.push_back(std::move(timer));
}

std::size_t ArmamentController::PendingTimers() const {
    // Finished timers stay in the list until the next DelayedCall, so its size would count too
    // many.
    return static_cast<std::size_t>(
        std::count_if(_Timers.begin(), _Timers.end(), [](const auto& timer) { return timer->IsActive(); }));
}

void ArmamentController::KillTimers() {
    // The timers are moved to a local list first, so anything a kill sets off that touches _Timers
    // cannot disturb the loop.
    auto timers = std::move(_Timers);
    _Timers.clear();
    for (const auto& timer : timers) timer->Kill(false);
}

void ArmamentController::Initialize() {
    // The listener table is filled before the steps below change states and fire signals.
    if (listenerBuilder_) listenerBuilder_(*this);
    _MovementSettings = Settings->GetSettings<MovementSettings>();
    // The GlowMovMod function bound in AssociateData dereferences this setting without a check, so
    // it must be in the caches before that function is called.
    caches_->AutoShoot = Settings->GetSettings<AutoShootSettings>();
    _StateTransactionSettings = Settings->GetSettings<StateTransactionSettings>();
    CameraSettings = Settings->GetSettings<FpsCameraSettings>();
    // The delay starts full, so a freshly spawned unit has to wait it out before its first run.
    _RunHiddenTimer = _MovementSettings->RunDelay;

    if (Data->ViewData)
        if (auto view = Data->ViewData->CastView<UnitViewData>(); view && view->Root) {
            FirstPersonView = view->Root->GetComponentInChildren<battle::FirstPersonView>(true);
            if (auto* followed = view->Root->GetComponentInChildren<FollowedTransform>(true))
                MainCamera = engine::Ref<engine::Transform>(followed->transform());
        }

    AssociateData();
    ReloadWeaponInSelectedEquipment();
    DataMachine->ChangeState<IdleState>();
    // After a spawn the camera starts at the run values; the first stop of running sets the normal ones.
    FOVStateMachine.ChangeState(
        std::make_shared<NormalFOVState>(CameraSettings->RunViewFov, CameraSettings->RunWeaponFov,
                                         CameraSettings->RunFovChange, Id(), SignalBus));
    GlowStateMachine.ChangeState<EmptyState>();
    SignalBus->FireSignal(PleaseCacheWeaponViewsSignal{Id()});
}

void ArmamentController::UpdateController() {
    // Only the local unit's machines are stepped each frame, and run logic is likewise limited to
    // it here. The fixed and late updates below have no such check.
    if (!Data || !Data->LocalData || !Data->LocalData->IsLocal()) return;
    FOVStateMachine.ExecuteStateUpdate();
    DataMachine->ExecuteStateUpdate();
    WeaponStateMachine.ExecuteStateUpdate();
    GlowStateMachine.ExecuteStateUpdate();
    CrouchStateMachine.ExecuteStateUpdate();
    // The run decision comes after the machines have stepped, so it judges the states they reached
    // in this frame.
    RunLogic(false, false);
}

void ArmamentController::FixedUpdateController() {
    DataMachine->ExecuteFixedUpdate();
    FOVStateMachine.ExecuteFixedUpdate();
    WeaponStateMachine.ExecuteFixedUpdate();
    CrouchStateMachine.ExecuteFixedUpdate();
}

void ArmamentController::LateUpdateController() {
    FOVStateMachine.ExecuteLateUpdate();
    DataMachine->ExecuteLateUpdate();
    CrouchStateMachine.ExecuteLateUpdate();
}

void ArmamentController::ShutDown() {
    // Subscriptions end first, so a later end-of-game or state-info signal no longer changes or
    // reads the machines.
    links_.Reset();
    DataMachine->ChangeState<IdleState>();
    // Overridden and not permitted: this refills the run delay and, for a current unit still in
    // the run view and not aiming, brings back the normal field of view.
    RunLogic(true, false);
}

void ArmamentController::Dispose() {
    links_.Reset();
    KillTimers();
}

void ArmamentController::OnWeaponsCached(const WeaponViewesIsCachedSignal&) {
    // The gun id is read from a view of the active item, so it is sent again once the views are
    // cached.
    SendGunId();
}

void ArmamentController::OnDriverChange(const UpdateWeaponControllersSignal&) {
    _IsCurrent = Data->CurrentData && Data->CurrentData->IsCurrent();
}

void ArmamentController::OnGameEnd() {
    WeaponStateMachine.ChangeState<HoldingCharge>();
}

void ArmamentController::SetupActiveWeapon(bool) {
    SignalBus->FireSignal(ReconstructWeaponViewSignal{Id()});
    // The caches are rewritten in place, and from here on the functions bound in the unit's
    // records give the new weapon's numbers.
    RefreshActiveWeaponCaches();
    SendGunId();
}

void ArmamentController::ReloadOrDrawAdditional() {
    // The request goes out only from a state that allows reloading; in other states the call does
    // nothing.
    if (DataMachine->IsCurrentState<ICanReload>())
        SignalBus->FireSignal(std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(Id(), false));
}

std::shared_ptr<GunRecord> ArmamentController::ActiveGunData() const {
    return Data ? ActiveWeapon::ActiveGunRecord(*Data) : nullptr;
}

std::shared_ptr<matchnet::protocol::GunDefGroup> ArmamentController::ActiveGunDefinitions() const {
    return ActiveWeapon::DefinitionsOf(ActiveGunData().get());
}

std::vector<std::shared_ptr<GunRecord>> ArmamentController::CurrentEquipmentWeapons() const {
    std::vector<std::shared_ptr<GunRecord>> out;
    if (!Data->ItemEquipmentData || !Data->SelectedEquipmentData) return out;
    const auto* list = Data->ItemEquipmentData->Find(Data->SelectedEquipmentData->EquipmentItemDataGroup());
    if (!list) return out;
    // Empty entries and weapons without a gun record are left out, so positions in the result need
    // not match those in the equipment list.
    for (const auto& weapon : *list)
        if (auto record = weapon ? ActiveWeapon::GunRecordOf(weapon->Weapon.get()) : nullptr)
            out.push_back(std::move(record));
    return out;
}

void ArmamentController::RefreshActiveWeaponCaches() {
    Caches& c = *caches_;
    auto active = ActiveWeapon::Of(*Data);
    // The order matters: the modifier cache below is built from this definition and from the
    // upgrades, so both must be current by then.
    c.ActiveGunDef = ActiveGunDefinitions();
    c.SightDef = nullptr;
    c.Upgrades = active ? active->Upgrades : matchnet::protocol::ItemList{};
    // The first upgrade that carries a sight definition decides; later sights are ignored. Without
    // one SightDef stays null and both aim field-of-view functions give 0.
    for (const auto& upgrade : c.Upgrades) {
        auto wrapped = upgrade ? upgrade->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
        if (auto sight = wrapped ? wrapped->Get<shared::ItemSightDef>() : nullptr) {
            c.SightDef = std::move(sight);
            break;
        }
    }
    // A modifier cache is built even with no weapon in hand, because the bound functions
    // dereference it without a check.
    c.ModifierCache = std::make_shared<GunModifierCache>(c.ActiveGunDef.get(), c.Upgrades);
    // Both configs are cleared before the lookup, so a weapon without a name or config does not
    // keep those of the weapon before it.
    c.HeatConfig = nullptr;
    c.SpreadConfig = nullptr;
    auto wrapped = active && active->Weapon
                       ? active->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                       : nullptr;
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    if (name && name->Name && _ItemConfigsService)
        if (auto configs = _ItemConfigsService->GetItemConfigs(*name->Name)) {
            c.HeatConfig = configs->GetConfig<matchnet::ItemHeatConfig>();
            c.SpreadConfig = configs->GetConfig<matchnet::ItemSpreadConfig>();
        }
}

void ArmamentController::SendGunId() {
    // The id stays 0 when there is no active item, no views or no gun id view. The first two cases
    // are logged, the last is not.
    std::int32_t gunId = 0;
    auto active = ActiveWeapon::Of(*Data);
    const std::string id = Data->IdData ? std::to_string(Data->IdData->Id) : std::string();
    if (!active) {
        _Logger->LogError("Active item is null for: " + id + " and name: " + NameOf(*Data));
    } else if (auto views = std::dynamic_pointer_cast<WeaponViewsContainer>(active->ViewContainer);
               !views || !views->Views) {
        _Logger->LogError("ViewsContainer is null for: " + id + " and name: " + NameOf(*Data));
    } else if (auto* view = views->Views->GetView<GunIdAnimationView>()) {
        gunId = view->Id;
    }
    // The signal is fired in every case, so listeners also learn of the 0.
    SignalBus->FireSignal(SetGunIdSignal{Id(), gunId});
}

void ArmamentController::AssociateData() {
    // The caches are filled before anything is bound, so a function called right after binding
    // already finds a modifier cache.
    RefreshActiveWeaponCaches();
    // The functions hold the Caches object strongly and capture no pointer to the controller.
    std::shared_ptr<Caches> c = caches_;
    const matchnet::protocol::WeaponDataGroup& d = *Data;
    // Weak: each function lives in a record of the unit and must not keep the unit's records alive.
    std::weak_ptr<shared::protocol::ShootData> shootWeak = d.ShootData;
    // Shared by the functions whose value depends on aiming. It answers false once the shoot
    // record is gone.
    auto aiming = [shootWeak] {
        auto shoot = shootWeak.lock();
        return shoot && shoot->IsAiming;
    };

    if (auto& shoot = d.ShootData) {
        auto trigger =
            std::make_shared<shared::protocol::ShootTrigger>(shared::protocol::Provider<rt::DateTime()>(
                [] { return rt::DateTime(engine::Time::UtcNowTicks()); }));
        // Without a heat config the trigger needs no minimum active time.
        trigger->MinActiveTime = [c] { return c->HeatConfig ? c->HeatConfig->TriggerMul : 0.0f; };
        trigger->QueueCount = [] { return 0; };
        shoot->ShootTrigger = trigger;
        shoot->NumberOfRays = [c] {
            return static_cast<float>(
                FromDef(*c, &matchnet::protocol::GunDefGroup::ShootDef, &shared::ItemShootDef::NumberOfRays));
        };
        shoot->Damage = [c] { return c->ModifierCache->DamageMod; };
        shoot->FireRate = [c] { return c->ModifierCache->FireRateMod; };
        shoot->IsRechargable =
            FromDef(*c, &matchnet::protocol::GunDefGroup::ShootDef, &shared::ItemShootDef::Rechargable);
        shoot->MaxHeatSpread = [c] {
            // An active config decides alone and gives 0 if it has no MaxHeatSpread. Otherwise the
            // upgraded value from the modifier cache counts, but only while the weapon's spread
            // definition is active.
            if (c->SpreadConfig && c->SpreadConfig->IsActive)
                return c->SpreadConfig->MaxHeatSpread ? c->SpreadConfig->MaxHeatSpread->BaseValue : 0.0f;
            const auto* spread = c->ActiveGunDef ? c->ActiveGunDef->SpreadDef.get() : nullptr;
            return spread && spread->IsActive ? c->ModifierCache->MaxHeatSpread : 0.0f;
        };
        using Config = matchnet::ItemSpreadConfig;
        using Def = shared::ItemSpreadDef;
        shoot->SpreadCoolOnUpdate = [c] { return Spread(*c, &Config::SpreadCooling, &Def::SpreadCooling); };
        shoot->SpreadHeatOnGunshot = [c] {
            return Spread(*c, &Config::SpreadHeatOnShot, &Def::SpreadHeatOnShot);
        };
        shoot->MinSpreadRadius = [c] { return Spread(*c, &Config::MinimumSpread, &Def::MinimumSpread); };
        shoot->AimSpreadMod = [c] { return Spread(*c, &Config::AimSpreadMod, &Def::AimSpreadMod); };
        shoot->MoveSpreadMod = [c] { return Spread(*c, &Config::MoveSpreadMod, &Def::MoveSpreadMod); };
        shoot->CrouchSpreadMod = [c] { return Spread(*c, &Config::CrouchSpreadMod, &Def::CrouchSpreadMod); };
        shoot->WeaponRange = [] { return std::numeric_limits<float>::infinity(); };
        // Aiming is asked at each call, so the range changes with the aim without any rebinding.
        shoot->DamageRange = [c, aiming] {
            return aiming() ? c->ModifierCache->AimDistanceMod : c->ModifierCache->BaseDistanceMod;
        };
        // Without a damage definition the factor is 1, which leaves the damage unchanged at any t.
        shoot->DamageDistribution = [c](float t) {
            const auto* damage = c->ActiveGunDef ? c->ActiveGunDef->DamageDef.get() : nullptr;
            return damage ? DamageDistributionCurve::Evaluate(*damage, t) : 1.0f;
        };
        // Binding also resets the live shooting state, so aim and spread heat left in the record
        // are not carried over.
        shoot->IsAiming = false;
        shoot->SpreadHeat = 0;
    }
    if (d.MoveData)
        d.MoveData->WeaponSpeedMod = [c] {
            const shared::ItemMovementDef* def =
                c->ActiveGunDef ? c->ActiveGunDef->MovementDef.get() : nullptr;
            // A weapon without a movement definition, or none in hand, takes nothing off the speed.
            return def ? def->SpeedMod : 1.0f;
        };
    if (d.AimSensitivityData)
        d.AimSensitivityData->Multiplier = [c, aiming] {
            return aiming() ? c->ModifierCache->SensitivityMod : c->ModifierCache->DefaultSensitivityMod;
        };
    if (auto& glow = d.GlowData) {
        using G = shared::ItemGlowDef;
        // A constexpr member pointer to the glow definition, shared by the five functions below.
        constexpr auto def = &matchnet::protocol::GunDefGroup::GlowDef;
        glow->GlowImplemented = [c, def] { return FromDef(*c, def, &G::IsActive); };
        glow->RaiseTime = [c, def] { return FromDef(*c, def, &G::RaiseTime); };
        glow->DropTime = [c, def] { return FromDef(*c, def, &G::DropTime); };
        glow->DropDelay = [c, def] { return FromDef(*c, def, &G::DropDelayTime); };
        glow->OnShotGlow = [c, def] { return FromDef(*c, def, &G::OnShotGlow); };
        std::weak_ptr<shared::protocol::MoveData> moveWeak = d.MoveData;
        // The stance gives the base and one movement factor at most multiplies it, with running
        // tested before tackling and tackling before walking. With a crouch value of 0.5 and a run
        // value of 2, a unit marked as both crouching and running gets 1.
        glow->GlowMovMod = [c, moveWeak] {
            const AutoShootSettings& s = *c->AutoShoot;
            auto move = moveWeak.lock();
            // With the move record gone the unit counts as standing still.
            if (!move) return s.StayGlowMod;
            const float base = move->IsCrouching ? s.CrouchGlowMod : s.StayGlowMod;
            if (move->IsRunning) return base * s.RunGlowMod;
            if (move->IsTackling) return base * s.TackleGlowMod;
            if (move->HasInput()) return base * s.WalkGlowMod;
            return base;
        };
        glow->CurrentGlow = 0;
        glow->GlowFrozen = false;
    }
    if (auto& fov = d.AimFOVData) {
        fov->ViewFOVFunc = [c] { return c->SightDef ? c->SightDef->ViewFOV : 0; };
        fov->WeaponFOVFunc = [c] { return c->SightDef ? c->SightDef->WeaponFOV : 0; };
    }
}

void ArmamentController::ReloadWeaponInSelectedEquipment() {
    if (!Data->ItemEquipmentData) return;
    for (const auto& [set, list] : Data->ItemEquipmentData->EquippedConstructionDatas) {
        for (const auto& weapon : list) {
            auto record = weapon ? ActiveWeapon::GunRecordOf(weapon->Weapon.get()) : nullptr;
            if (!record) continue;
            auto defs = ActiveWeapon::DefinitionsOf(record.get());
            // A gun without a shoot definition cannot be filled, so this throws. Weapons earlier
            // in the loop have been filled by then, and the later ones are not reached.
            if (!defs || !defs->ShootDef) {
                std::string defId;
                const auto* definitions =
                    record->DefinitionsData ? record->DefinitionsData->Definitions.get() : nullptr;
                if (definitions && definitions->Defs && !definitions->Defs->empty() &&
                    definitions->Defs->front() && definitions->Defs->front()->Id)
                    defId = *definitions->Defs->front()->Id;
                throw matchnet::protocol::DefinitionsCastException("Cant get gundefgroup from " + defId);
            }
            // Both counts take the weapon's own upgrades into account. A clip of 30 with 3
            // magazines gives ClipSize 30, InClip 30 and FreeAmmo 90.
            const std::int32_t max =
                matchnet::protocol::DefinitionExtensions::GetMaxAmmo(*defs->ShootDef, &weapon->Upgrades);
            const std::int32_t magazines =
                matchnet::protocol::DefinitionExtensions::GetMagazines(*defs->ShootDef, &weapon->Upgrades);
            // Taken by reference, so that an Ammunition created on the next line is stored in the
            // weapon's record.
            auto& ammo = record->GamePlayData->Ammunition;
            if (!ammo) ammo = std::make_shared<shared::protocol::Ammunition>();
            ammo->ClipSize = max;
            ammo->InClip = max;
            ammo->FreeAmmo = max * magazines;
        }
    }
}

bool ArmamentController::IsUserHere() const {
    // Both conditions are needed: the unit must be driven by a user and also be local. A missing
    // driver or local record counts as no.
    return Data->DriverData && Data->DriverData->DriverType == shared::protocol::DriverType::User &&
           Data->LocalData && Data->LocalData->IsLocal();
}

// Works in three steps: decide whether running is possible, advance or refill the start delay,
// then bring the view and the action state in line with the outcome.
void ArmamentController::RunLogic(bool overridden, bool permitted) {
    if (!Data) {
        _Logger->LogError("Data is null!");
        return;
    }
    const auto& move = Data->MoveData;
    const auto& shoot = Data->ShootData;
    const bool aiming = shoot && shoot->IsAiming;
    bool possible = permitted;
    if (!overridden) {
        // Without an override the permitted argument is replaced by this test. A missing move
        // record or CanRun function forbids running, while a missing shoot record only drops the
        // aiming and trigger conditions.
        possible = DataMachine->IsCurrentState<ICanRun>() && move && move->CanRun && move->CanRun() &&
                   !aiming && !_RunBlock &&
                   !(shoot && shoot->ShootTrigger && shoot->ShootTrigger->IsActive());
    }

    bool framePermitted = false;
    bool fovBack = true;
    if (possible) {
        // The delay is counted down before it is tested. With a RunDelay of 0.5 and frames of 0.25
        // it falls to 0.25 and then to 0, so the run starts in the second frame.
        if (_RunHiddenTimer > 0) _RunHiddenTimer -= engine::Time::deltaTime();
        framePermitted = true;
        fovBack = _RunHiddenTimer > 0;
    } else {
        // One frame in which running is not possible refills the whole delay, so the waiting time
        // must pass without a break.
        _RunHiddenTimer = _MovementSettings->RunDelay;
    }

    // The view is reset only from the run view and only for the current unit. While aiming the
    // change is held back, and a later frame makes it if the conditions still hold.
    if (fovBack && _IsCurrent && FOVStateMachine.IsCurrentState<RunFovState>() && !aiming)
        FOVStateMachine.ChangeState(
            std::make_shared<NormalFOVState>(CameraSettings->ViewFov, CameraSettings->WeaponFov,
                                             CameraSettings->RunFovChange, Id(), SignalBus));

    const bool standing = CrouchStateMachine.IsCurrentState<EmptyState>();
    const bool running = DataMachine->IsCurrentState<RunState>();
    // A unit that leaves the standing state while running stops here and returns, so it cannot
    // start a new run in the same call.
    if (!standing && running) {
        DataMachine->SwitchToLastState();
        return;
    }
    // The running check keeps a run in progress from being started again each frame.
    if (framePermitted && _RunHiddenTimer <= 0 && !running && standing) {
        const bool user = IsUserHere();
        SignalBus->FireSignal(ChangeRunStateSignal{true, user});
        if (_IsCurrent)
            FOVStateMachine.ChangeState(
                std::make_shared<RunFovState>(CameraSettings->RunViewFov, CameraSettings->RunWeaponFov,
                                              CameraSettings->RunFovChange, Id(), SignalBus));
        // The callbacks copy the bus, the id and the user flag instead of capturing this, so the
        // run state can call them without reaching into the controller.
        auto bus = SignalBus;
        auto id = Id();
        DataMachine->ChangeState(std::make_shared<RunState>(
            move,
            [bus, user] {
                bus->FireSignal(ChangeRunStateSignal{false, user});
            },
            [bus, id](bool active) {
                bus->FireSignal(RunningAnimatorSignal{active, id});
            }));
        return;
    }
    // This ends a run once it is no longer permitted; the refilled delay then applies to the next
    // one.
    if (running && (!framePermitted || _RunHiddenTimer > 0)) DataMachine->SwitchToLastState();
}

void ArmamentController::OnStateInfo() {
    // Units that are not current stay silent, so the console text describes only current ones.
    if (!_IsCurrent) return;
    auto b = [](bool v) { return std::string(v ? "True" : "False"); };
    const std::string text =
        "current state: " + StateName(DataMachine->CurrentState().get()) +
        " \n previous state: " + StateName(DataMachine->PreviousState().get()) +
        " \n current weapon state: " + StateName(WeaponStateMachine.CurrentState().get()) +
        " \n previous weapon state: " + StateName(WeaponStateMachine.PreviousState().get()) +
        " \n current crouch state: " + StateName(CrouchStateMachine.CurrentState().get()) +
        " \n previous crouch state: " + StateName(CrouchStateMachine.PreviousState().get()) +
        " \n current glow state: " + StateName(GlowStateMachine.CurrentState().get()) +
        " \n previous glow state: " + StateName(GlowStateMachine.PreviousState().get()) +
        " \n RunBlock: " + b(_RunBlock);
    SignalBus->FireSignal(std::make_shared<PrintDevConsoleSignal>(text));
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::ArmamentController)
