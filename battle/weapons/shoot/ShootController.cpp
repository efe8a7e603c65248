#include "battle/weapons/shoot/ShootController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "battle/construction/UnitViews.h"
#include "battle/shooting/RayCastJobUtils.h"
#include "battle/units/data/UnitRecords.h"
#include "battle/weapons/ActionStateMachine.h"
#include "battle/weapons/damage/DamageUtils.h"
#include "battle/weapons/shoot/RaycastRootView.h"
#include "battle/weapons/states/ActionStates.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::battle::weapons {
namespace {

float ValueOf(const protocol::Provider<float()>& provider, float fallback = 0.0f) {
    return provider ? provider() : fallback;
}

bool IsBot(const protocol::DriverData* driver) {
    return driver && driver->DriverType == protocol::DriverType::Bot;
}

}  // namespace

ShootController::ShootController(const std::shared_ptr<protocol::IDataGroup>& data,
                                 std::shared_ptr<protocol::WeaponDataGroup> weaponDataGroup,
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
        _GunChanged = _WeaponDataGroup->ItemEquipmentData->OnDataChanged.Subscribe(
            [this](const std::shared_ptr<protocol::WeaponConstructData>& gun) { BindActiveGun(gun); });
        BindActiveGun(_WeaponDataGroup->ItemEquipmentData->ActiveItem());
    }
    _ShootAttemptSignal =
        std::make_shared<protocol::ShootAttemptSignal>(Data ? Data->IdData : nullptr, _DefaultFForceFunc);
    UpdateEquipment();
}

ShootController::~ShootController() = default;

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

void ShootController::BindActiveGun(const std::shared_ptr<protocol::WeaponConstructData>& gun) {
    _ActiveGun = gun;
    _DamageDef = nullptr;
    _GroupDef = nullptr;
    _LastGroup.clear();
    _WeaponDamageMod = nullptr;
    auto wrapped = gun && gun->Weapon ? gun->Weapon->GetData<protocol::WrappedDefinitionsData>() : nullptr;
    if (!wrapped) return;
    _DamageDef = wrapped->Get<shared::ItemDamageDef>();
    _GroupDef = wrapped->Get<shared::ItemGroupDef>();
    if (_GroupDef && !_GroupDef->GroupArray().empty()) _LastGroup = _GroupDef->GroupArray().back();
    for (const DamageModByState& mod : _DamageSettings->DamageMods)
        if (mod.WeaponGroup == _LastGroup) {
            _WeaponDamageMod = &mod;
            break;
        }
}

void ShootController::UpdateEquipment() {
    protocol::ItemList equipment;
    if (_Inventory) {
        try {
            matchnet::ClientDataUtils::SelectedEquipmentData(*_Inventory, equipment);
        } catch (const std::exception&) {
            // An inventory without a selected set wears nothing.
            equipment.clear();
        }
    }
    _Equipment = std::move(equipment);
}

std::int32_t ShootController::LayerMask() const {
    const bool ally = Data && Data->TeamData && Data->TeamData->_IsAlly && Data->TeamData->IsAlly();
    return core::gameplay::LayerUtils::GetRayCastBonesLayerMask(ally);
}

void ShootController::RequestShoot() {
    if (!Data || !Data->ShootData) return;
    const auto n = static_cast<std::int32_t>(ValueOf(Data->ShootData->NumberOfRays, 1.0f));
    std::weak_ptr<int> alive = _Lifetime;
    RayCastJobUtils::RayCastJob(
        n, [](int) { return MAXRANGE; }, LayerMask(),
        [this, alive](int) { return alive.expired() ? engine::Vector3(0, 0, 1) : NextShotDirection(); },
        [this, alive](int) {
            engine::Transform* camera = alive.expired() ? nullptr : ShooterCamera();
            return camera ? camera->position() : engine::Vector3(0, 0, 0);
        },
        [this, alive](std::vector<engine::RaycastHit> hits) {
            if (!alive.expired()) OnShotResults(hits);
        },
        // A unit's body is hit through its bullet catchers, which are triggers.
        /*forced=*/false, /*hitTriggers=*/true);
}

float ShootController::Spread() const {
    const auto& shoot = *Data->ShootData;
    const float aim = shoot.IsAiming ? ValueOf(shoot.AimSpreadMod, 1.0f) : 1.0f;
    // Any movement input counts, as it does for the crosshair.
    const float move = Data->MoveData && Data->MoveData->HasInput() ? ValueOf(shoot.MoveSpreadMod) : 0.0f;
    const float crouch =
        Data->MoveData && Data->MoveData->IsCrouching ? ValueOf(shoot.CrouchSpreadMod, 1.0f) : 1.0f;
    float effect = 1.0f;
    if (IsBot(Data->DriverData.get()) && Data->UserEffectsData)
        if (auto* effects = Data->UserEffectsData->Find<effects::EndlessAccuracyModEffect>())
            for (const auto& e : *effects)
                if (auto* accuracy = dynamic_cast<const effects::EndlessAccuracyModEffect*>(e.get()))
                    effect *= accuracy->AccuracyMod;
    return effect * (aim * crouch * (move + ValueOf(shoot.MinSpreadRadius) + shoot.SpreadHeat)) / 3.0f;
}

float ShootController::Sample(float spread) {
    // 1 - u keeps the logarithm's argument in (0, 1]: a zero would make the spread infinite.
    const float u1 = 1.0f - _Random->Next();
    const float u2 = _Random->Next();
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(2.0f * std::numbers::pi_v<float> * u2) * spread;
}

engine::Vector3 ShootController::NextShotDirection() {
    engine::Transform* camera = ShooterCamera();
    if (!Data || !Data->ShootData) return camera ? camera->forward() : engine::Vector3(0, 0, 1);
    auto& shoot = *Data->ShootData;
    const float spread = Spread();
    const float a = Sample(spread);
    const float b = Sample(spread);
    shoot.SpreadHeat =
        std::min(shoot.SpreadHeat + ValueOf(shoot.SpreadHeatOnGunshot), ValueOf(shoot.MaxHeatSpread));
    if (!camera) return engine::Vector3(0, 0, 1);
    const engine::Quaternion rotation =
        engine::Quaternion::AngleAxis(b, camera->right()) * engine::Quaternion::AngleAxis(a, camera->up());
    return rotation * camera->forward();
}

void ShootController::OnShotResults(const std::vector<engine::RaycastHit>& hits) {
    if (!Data || !Data->ShootData) return;
    auto& shoot = *Data->ShootData;
    _AttackDatas->clear();
    float factor = 1.0f;
    if (_WeaponDamageMod) factor = shoot.IsAiming ? _WeaponDamageMod->AimMod : _WeaponDamageMod->DefaultMod;
    shoot.LastHitDataGroup.clear();
    for (const engine::RaycastHit& hit : hits) {
        auto record = std::make_shared<AttackData>();
        if (hit.collider) {
            DamageUtils::ApplyHitData(hit, *record);
            std::shared_ptr<DamagableUtilsDataGroup> victim;
            if (_DamageDef && DamageUtils::IsDamagable(hit.collider->gameObject(), victim)) {
                GunDamageEvaluationData evaluation;
                evaluation.MinRange = ValueOf(shoot.DamageRange) * 0.5f;
                evaluation.MaxRange = _DamageSettings->MaxCurveRange;
                evaluation.HitDistance = hit.distance;
                evaluation.Curve = shoot.DamageDistribution;
                DamageUtils::FillAllDatas(*_DamageDef, victim->IdData, *record, victim->ImmortalData.get(),
                                          Data->UserEffectsData.get(), victim->UserEffectsData.get(),
                                          Data->DriverData.get(), victim->DriverData.get(), &evaluation, hit,
                                          _ActiveGun ? &_ActiveGun->Upgrades : nullptr, &_Equipment);
                record->Damage *= factor;
                auto& group = _HitGroups[victim->IdData->Id];
                if (!group) {
                    auto receiver = std::make_shared<protocol::DamageReceiverDataGroup>();
                    receiver->IdData = victim->IdData;
                    receiver->DriverData = victim->DriverData;
                    group = std::move(receiver);
                }
                shoot.LastHitDataGroup.insert(group);
            }
        } else {
            const engine::Vector3 direction = NextShotDirection();
            engine::Transform* camera = ShooterCamera();
            const engine::Vector3 origin = camera ? camera->position() : engine::Vector3(0, 0, 0);
            const engine::Vector3 end = origin + direction * MAXRANGE;
            record->HitData = std::make_shared<protocol::HitData>(std::vector<float>{end.x, end.y, end.z},
                                                                  std::vector<float>{0, 0, 0},
                                                                  std::uint8_t{0}, std::nullopt);
            record->Damage = 0;
            record->ArmorMod = 0;
            record->CriticalMod = 0;
            record->IsCriticalHit = false;
            record->OnKillAchievement = protocol::DamageResultType::None;
        }
        _AttackDatas->push_back(std::move(record));
    }
    if (shoot.ShootTrigger) shoot.ShootTrigger->Activate();
    std::int32_t gunId = 0;
    if (_ActiveGun && _ActiveGun->Weapon)
        if (auto id = _ActiveGun->Weapon->Id()) gunId = id->Id;
    _SignalBus->FireSignal(std::make_shared<ShootLocalSignal>(
        Data->IdData, _AttackDatas, std::make_shared<protocol::EquipmentIdData>(gunId)));
}

void ShootController::Update(float deltaTime) {
    if (!Data || !Data->ShootData) return;
    auto& shoot = *Data->ShootData;
    shoot.SpreadHeat = std::max(0.0f, shoot.SpreadHeat - ValueOf(shoot.SpreadCoolOnUpdate) * deltaTime);
    if (!IsBot(Data->DriverData.get()) || !Data->LocalData || !Data->LocalData->_IsLocal ||
        !Data->LocalData->IsLocal())
        return;
    if (Data->BotData && !Data->BotData->ShootAllowed) return;
    auto machine = Data->StateData ? Data->StateData->DataMachine<ActionStateMachine>() : nullptr;
    if (machine && machine->IsCurrentState<ReloadState>()) return;
    _SignalBus->FireSignal(_ShootAttemptSignal);
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::ShootController)
