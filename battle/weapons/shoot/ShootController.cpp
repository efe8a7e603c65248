/*
 * Turns one unit's shot into rays, the rays into attack records and the records into one
 * ShootLocalSignal on the bus. RequestShoot starts the ray job, which calls back for each
 * direction and then hands the hits to OnShotResults. Directions raise the SpreadHeat in the
 * unit's shoot data and Update cools it, so both shape the next shot. BindActiveGun and
 * UpdateEquipment cache what the damage needs, and have to run again when the gun or the selected
 * set changes. Records and the signal are reused between shots when nobody else holds them.
 */
#include "battle/weapons/shoot/ShootController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/DamageUtils.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/common/weapons/RaycastRootView.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::battle::weapons {
namespace {

// An unset provider yields the fallback. Callers pass 1 for factors and leave 0 for terms that are
// added, so a missing value changes nothing in the spread formula.
float ValueOf(const shared::protocol::Provider<float()>& provider, float fallback = 0.0f) {
    return provider ? provider() : fallback;
}

// A unit without driver data counts as not being a bot.
bool IsBot(const shared::protocol::DriverData* driver) {
    return driver && driver->DriverType == shared::protocol::DriverType::Bot;
}

}  // namespace

// _DamageSettings and _Random are never null after the initializer list, which BindActiveGun and
// Sample rely on. The inventory has to be read before UpdateEquipment runs, or the unit would
// start with nothing counted as worn.
ShootController::ShootController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                 std::shared_ptr<matchnet::protocol::WeaponDataGroup> weaponDataGroup,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<core::ILogger> logger,
                                 std::shared_ptr<DamageSettings> damageSettings,
                                 std::shared_ptr<ShotRandom> random)
    : DataGroupController<ShootDataGroup>(data, std::move(logger)),
      _SignalBus(std::move(signalBus)),
      _WeaponDataGroup(std::move(weaponDataGroup)),
      _DamageSettings(damageSettings ? std::move(damageSettings) : std::make_shared<DamageSettings>()),
      _Random(random ? std::move(random) : std::make_shared<ShotRandom>()) {
    if (Data && Data->InventorySharedData) _Inventory = Data->InventorySharedData->Inventory;
    ShooterCamera();
    if (_WeaponDataGroup && _WeaponDataGroup->ItemEquipmentData) {
        gunChanged_ = _WeaponDataGroup->ItemEquipmentData->OnDataChanged.Subscribe(
            [this](const std::shared_ptr<matchnet::protocol::WeaponConstructData>& gun) {
                BindActiveGun(gun);
            });
        // Binds the gun that is already active, without waiting for a change to be reported.
        BindActiveGun(_WeaponDataGroup->ItemEquipmentData->ActiveItem());
    }
    _ShootAttemptSignal = std::make_shared<matchnet::protocol::ShootAttemptSignal>(
        Data ? Data->IdData : nullptr, _DefaultFForceFunc);
    UpdateEquipment();
}

ShootController::~ShootController() = default;

// Gives the transform that rays start from and aim along. A RaycastRootView wins over a
// CameraHostView, and the one found is remembered, so later calls skip the search through the
// children. The result is null while the unit has no view or root, and callers have to handle
// that.
engine::Transform* ShootController::ShooterCamera() {
    if (_ShooterCamera) return _ShooterCamera.get();
    if (!Data || !Data->ViewData) return nullptr;
    auto view = Data->ViewData->CastView<UnitViewData>();
    engine::GameObject* root = view ? view->Root.get() : nullptr;
    if (!root) return nullptr;
    engine::Transform* camera = nullptr;
    if (auto* marker = root->GetComponentInChildren<RaycastRootView>(true))
        camera = marker->transform();
    else if (auto* host = root->GetComponentInChildren<CameraHostView>(true))
        camera = host->transform();
    // The camera host arrives after the unit's data: until then the root stands in, unremembered.
    if (!camera) return root->transform();
    _ShooterCamera = engine::Ref<engine::Transform>(camera);
    return camera;
}

// Everything derived from the former gun is cleared before the new one is read, so a null gun or
// one without wrapped definitions leaves no stale values behind. While _DamageDef is null, hits
// are still recorded but no damage is worked out for them.
void ShootController::BindActiveGun(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& gun) {
    _ActiveGun = gun;
    _DamageDef = nullptr;
    _GroupDef = nullptr;
    _LastGroup.clear();
    _WeaponDamageMod = nullptr;
    auto wrapped =
        gun && gun->Weapon ? gun->Weapon->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    if (!wrapped) return;
    _DamageDef = wrapped->Get<shared::ItemDamageDef>();
    _GroupDef = wrapped->Get<shared::ItemGroupDef>();
    if (_GroupDef && !_GroupDef->GroupArray().empty()) _LastGroup = _GroupDef->GroupArray().back();
    // Only the last entry of the group array is compared, and the first mod that matches wins. The
    // pointer aims into _DamageSettings, so DamageMods must not be resized or replaced while a gun
    // is bound.
    for (const DamageModByState& mod : _DamageSettings->DamageMods)
        if (mod.WeaponGroup == _LastGroup) {
            _WeaponDamageMod = &mod;
            break;
        }
}

void ShootController::UpdateEquipment() {
    // What the unit wears on its body in its selected set, none of its weapons: the match host folds the
    // same into a shot's armour factor. An inventory without a selected set wears nothing.
    matchnet::protocol::ItemList equipment;
    if (_Inventory)
        if (auto set = matchnet::loadout::UnitLoadout::SelectedSet(*_Inventory))
            if (auto data = set->GetData<shared::protocol::EquipmentData>())
                equipment = matchnet::loadout::UnitLoadout::Worn(*_Inventory, *data);
    // Assigned even when empty, so nothing from the former set counts in later shots.
    _Equipment = std::move(equipment);
}

std::int32_t ShootController::LayerMask() const {
    // _IsAlly is tested before IsAlly() is called. A unit with missing team data takes the mask of
    // a non-ally.
    const bool ally = Data && Data->TeamData && Data->TeamData->_IsAlly && Data->TeamData->IsAlly();
    return core::gameplay::LayerUtils::GetRayCastBonesLayerMask(ally);
}

void ShootController::RequestShoot() {
    if (!Data || !Data->ShootData) return;
    // An unset ray count means one ray, and a fraction is cut off: 8.9 gives 8.
    const auto n = static_cast<std::int32_t>(ValueOf(Data->ShootData->NumberOfRays, 1.0f));
    // The callbacks below hold a bare this, so each one tests alive before it touches a member.
    // Once it has expired they return fixed values or skip the results.
    std::weak_ptr<int> alive = _Lifetime;
    RayCastJobUtils::RayCastJob(
        n, [](int) { return MAXRANGE; }, LayerMask(),
        [this, alive](int) { return alive.expired() ? engine::Vector3(0, 0, 1) : NextShotDirection(); },
        [this, alive](int) {
            engine::Transform* camera = alive.expired() ? nullptr : ShooterCamera();
            return camera ? camera->position() : engine::Vector3(0, 0, 0);
        },
        [this, alive](std::span<const engine::RaycastHit> hits) {
            if (!alive.expired()) OnShotResults(hits);
        },
        // A unit's body is hit through its bullet catchers, which are triggers.
        /*forced=*/false, /*hitTriggers=*/true);
}

// Sample uses the result as a standard deviation, so dividing by 3 puts the undivided sum at three
// deviations. Aim and crouch scale the whole sum, heat included, while movement is added to it.
// With aim 0.5, crouch 1, move 0.3, minimum 0.6, heat 0.6 and effect 1 it gives 0.5 * 1.5 / 3 =
// 0.25. The caller must have checked Data->ShootData.
float ShootController::Spread() const {
    const auto& shoot = *Data->ShootData;
    const float aim = shoot.IsAiming ? ValueOf(shoot.AimSpreadMod, 1.0f) : 1.0f;
    // Any movement input counts, as it does for the crosshair.
    const float move = Data->MoveData && Data->MoveData->HasInput() ? ValueOf(shoot.MoveSpreadMod) : 0.0f;
    const float crouch =
        Data->MoveData && Data->MoveData->IsCrouching ? ValueOf(shoot.CrouchSpreadMod, 1.0f) : 1.0f;
    float effect = 1.0f;
    // These accuracy effects are read for bots only. Several of them multiply: 0.8 and 0.5 give
    // 0.4.
    if (IsBot(Data->DriverData.get()) && Data->UserEffectsData)
        if (auto* effects = Data->UserEffectsData->Find<effects::EndlessAccuracyModEffect>())
            for (const auto& e : *effects)
                if (auto* accuracy = dynamic_cast<const effects::EndlessAccuracyModEffect*>(e.get()))
                    effect *= accuracy->AccuracyMod;
    return effect * (aim * crouch * (move + ValueOf(shoot.MinSpreadRadius) + shoot.SpreadHeat)) / 3.0f;
}

// The Box-Muller transform: two uniform numbers make one normally distributed number around 0,
// scaled by the spread. Draws of 0.5 and 0.25 give sqrt(-2 ln 0.5) = 1.18 times sin(pi / 2) = 1,
// so a spread of 0.25 returns about 0.29. The spread is therefore not an upper limit.
float ShootController::Sample(float spread) {
    // 1 - u keeps the logarithm's argument in (0, 1]: a zero would make the spread infinite.
    const float u1 = 1.0f - _Random->Next();
    const float u2 = _Random->Next();
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(2.0f * std::numbers::pi_v<float> * u2) * spread;
}

// Not a plain getter: with shoot data present, each call draws four random numbers and heats the
// gun, so an extra call changes the directions that follow.
engine::Vector3 ShootController::NextShotDirection() {
    engine::Transform* camera = ShooterCamera();
    if (!Data || !Data->ShootData) return camera ? camera->forward() : engine::Vector3(0, 0, 1);
    auto& shoot = *Data->ShootData;
    const float spread = Spread();
    const float a = Sample(spread);
    const float b = Sample(spread);
    // Heat is added after Spread() was read, so a ray is not widened by its own heat, but the next
    // ray of the same shot is. The sum is capped: 0.9 plus 0.3 under a maximum of 1 gives 1. An
    // unset maximum reads as 0 and lets no heat build up.
    shoot.SpreadHeat =
        std::min(shoot.SpreadHeat + ValueOf(shoot.SpreadHeatOnGunshot), ValueOf(shoot.MaxHeatSpread));
    if (!camera) return engine::Vector3(0, 0, 1);
    // The camera's right, up and forward of one walk up its parents.
    const engine::Quaternion view = camera->rotation();
    // The right-hand factor acts first: the direction turns by a around the camera's up axis, then
    // by b around its right axis. Both axes come from the camera's own rotation, so the scatter
    // stays centred on where it looks.
    const engine::Quaternion rotation = engine::Quaternion::AngleAxis(b, view * engine::Vector3(1, 0, 0)) *
                                        engine::Quaternion::AngleAxis(a, view * engine::Vector3(0, 1, 0));
    return rotation * (view * engine::Vector3(0, 0, 1));
}

// Indexes must rise from 0 without gaps, since the list grows by one entry at a time. A record is
// reused only when the list is its sole owner; if somebody still holds it, a new one takes its
// place and the held one keeps its values.
AttackData& ShootController::NextRecord(std::size_t index) {
    auto& list = *_AttackDatas;
    if (index == list.size()) list.push_back(nullptr);
    auto& record = list[index];
    if (!record || record.use_count() != 1) {
        record = std::make_shared<AttackData>();
        return *record;
    }
    // Everything but the hit record, which ApplyHitData rewrites or replaces.
    AttackData& reused = *record;
    reused.ReceiverId = nullptr;
    reused.IsCriticalHit = false;
    reused.Damage = 0;
    reused.Distance = 0;
    reused.ArmorMod = 0;
    reused.CriticalMod = 0;
    reused.OnKillAchievement = shared::protocol::DamageResultType::None;
    reused.IsKill = false;
    return reused;
}

void ShootController::OnShotResults(std::span<const engine::RaycastHit> hits) {
    if (!Data || !Data->ShootData) return;
    auto& shoot = *Data->ShootData;
    float factor = 1.0f;
    // The aiming state is read when the results arrive. A mod of 1.5 turns a damage of 20 into 30,
    // and a gun without a mod keeps the factor 1.
    if (_WeaponDamageMod) factor = shoot.IsAiming ? _WeaponDamageMod->AimMod : _WeaponDamageMod->DefaultMod;
    shotGroups_.clear();
    // Scene objects do not change while a shot's results are read: what one collider gave stands for
    // the next ray that hits it.
    lastHit_.Collider = nullptr;
    std::size_t count = 0;
    for (const engine::RaycastHit& hit : hits) {
        AttackData& record = NextRecord(count++);
        if (hit.collider) {
            // Only the latest collider is remembered, so hits on A, A, B, A do three lookups.
            if (hit.collider != lastHit_.Collider) {
                lastHit_.Collider = hit.collider;
                lastHit_.Surface = DamageUtils::SurfaceOf(hit.collider);
                lastHit_.CriticalPoint = hit.collider->GetComponent<CriticalPointView>();
                lastHit_.Damagable = DamageUtils::IsDamagable(hit.collider->gameObject(), lastHit_.Victim);
            }
            DamageUtils::ApplyHitData(hit, lastHit_.Surface, record);
            const DamagableUtilsDataGroup& victim = lastHit_.Victim;
            if (_DamageDef && lastHit_.Damagable) {
                GunDamageEvaluationData evaluation;
                // Half of DamageRange, so 40 gives 20 and an unset range gives 0.
                evaluation.MinRange = ValueOf(shoot.DamageRange) * 0.5f;
                evaluation.MaxRange = _DamageSettings->MaxCurveRange;
                evaluation.HitDistance = hit.distance;
                // By reference: a copy of the provider would be a heap copy on every ray.
                evaluation.Curve = std::ref(shoot.DamageDistribution);
                DamageUtils::FillAllDatas(*_DamageDef, victim.IdData, record, victim.ImmortalData.get(),
                                          Data->UserEffectsData.get(), victim.UserEffectsData.get(),
                                          Data->DriverData.get(), victim.DriverData.get(), &evaluation, hit,
                                          lastHit_.CriticalPoint,
                                          _ActiveGun ? &_ActiveGun->Upgrades : nullptr, &_Equipment);
                record.Damage *= factor;
                // One group object per unit id is kept across shots, because the comparison with
                // LastHitDataGroup goes by pointer. A new object for each shot would make every
                // hit look like a different unit.
                auto& group = _HitGroups[victim.IdData->Id];
                if (!group) {
                    auto receiver = std::make_shared<matchnet::protocol::DamageReceiverDataGroup>();
                    receiver->IdData = victim.IdData;
                    receiver->DriverData = victim.DriverData;
                    group = std::move(receiver);
                }
                // Several rays into one unit add its group once, which the size comparison further
                // down depends on.
                if (std::find(shotGroups_.begin(), shotGroups_.end(), group) == shotGroups_.end())
                    shotGroups_.push_back(group);
            }
        } else {
            const engine::Vector3 direction = NextShotDirection();
            engine::Transform* camera = ShooterCamera();
            const engine::Vector3 origin = camera ? camera->position() : engine::Vector3(0, 0, 0);
            const engine::Vector3 end = origin + direction * MAXRANGE;
            // A miss fills a record too, with no collider and a point MAXRANGE away, so the list
            // has one entry per ray.
            DamageUtils::ApplyHitData(engine::RaycastHit{end, engine::Vector3(0, 0, 0), 0.0f, nullptr},
                                      std::uint8_t{0}, record);
            record.Damage = 0;
            record.ArmorMod = 0;
            record.CriticalMod = 0;
            record.IsCriticalHit = false;
            record.OnKillAchievement = shared::protocol::DamageResultType::None;
        }
    }
    // Drops what a shot with more rays left behind: after 8 rays, a shot of 5 leaves 5 records.
    _AttackDatas->resize(count);
    // The set is rebuilt only when this shot hit other units than the last, so a repeated hit on the
    // same units allocates nothing.
    const bool same = shoot.LastHitDataGroup.size() == shotGroups_.size() &&
                      std::all_of(shotGroups_.begin(), shotGroups_.end(),
                                  [&](const auto& g) { return shoot.LastHitDataGroup.count(g) != 0; });
    if (!same) {
        shoot.LastHitDataGroup.clear();
        shoot.LastHitDataGroup.insert(shotGroups_.begin(), shotGroups_.end());
    }
    // Activated once the records and LastHitDataGroup are up to date, so whatever it wakes can
    // read this shot's results.
    if (shoot.ShootTrigger) shoot.ShootTrigger->Activate();
    // Stays 0 when there is no active gun or its weapon has no id.
    std::int32_t gunId = 0;
    if (_ActiveGun && _ActiveGun->Weapon)
        if (auto id = _ActiveGun->Weapon->Id()) gunId = id->Id;
    // The gun id is never written after it is made, so readers may share it; the signal is made again
    // only while a reader still holds the last one.
    if (!shotGunId_ || shotGunId_->Id != gunId)
        shotGunId_ = std::make_shared<shared::protocol::EquipmentIdData>(gunId);
    if (!shootLocalSignal_ || shootLocalSignal_.use_count() != 1) {
        shootLocalSignal_ = std::make_shared<ShootLocalSignal>(Data->IdData, _AttackDatas, shotGunId_);
    } else {
        shootLocalSignal_->SourceId = Data->IdData;
        shootLocalSignal_->AttackDatas = _AttackDatas;
        shootLocalSignal_->EquipmentIdData = shotGunId_;
    }
    // ShootContextService picks this up in OnShootLocal and builds the network batch from it.
    _SignalBus->FireSignal(shootLocalSignal_);
}

void ShootController::Update(float deltaTime) {
    if (!Data || !Data->ShootData) return;
    auto& shoot = *Data->ShootData;
    // Comes before the bot checks, so heat cools for players and bots alike. It scales with the
    // frame time and stops at 0: at a rate of 2 over 0.1, a heat of 0.5 falls to 0.3 and one of
    // 0.1 to 0.
    shoot.SpreadHeat = std::max(0.0f, shoot.SpreadHeat - ValueOf(shoot.SpreadCoolOnUpdate) * deltaTime);
    if (!IsBot(Data->DriverData.get()) || !Data->LocalData || !Data->LocalData->_IsLocal ||
        !Data->LocalData->IsLocal())
        return;
    // Missing bot data or a missing state machine does not hold the bot back; ShootAllowed being
    // false or a reload in progress does.
    if (Data->BotData && !Data->BotData->ShootAllowed) return;
    auto machine = Data->StateData ? Data->StateData->DataMachine<ActionStateMachine>() : nullptr;
    if (machine && machine->IsCurrentState<ReloadState>()) return;
    // Fires the one signal made in the constructor again, so an attempt allocates nothing here. No
    // ray is cast until RequestShoot is called.
    _SignalBus->FireSignal(_ShootAttemptSignal);
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::ShootController)
