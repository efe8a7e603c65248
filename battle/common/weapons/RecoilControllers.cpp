/*
 * Feeds the active gun's configs into the unit's recoil records and turns them into a kick of the
 * view. RecoilController stores functions in the records that read a shared Cache, so a weapon
 * change only has to rebuild the Cache. AimRecoilController calls such functions each frame: Heat
 * while the trigger is active, Cool otherwise. The two share CurrentHeat, which they keep between
 * 0 and 1, and the per-axis deviation and rotation arrays that tell Cool where to return.
 */
#include "battle/common/weapons/RecoilControllers.h"

#include <utility>
#include <vector>

#include "battle/common/weapons/ActiveWeapon.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::weapons {

// The configs of the active gun, built on first use and again when a weapon is drawn; a gun without a
// config reads the config's defaults. Held by the bound functions, which never hold the controller.
struct RecoilController::Cache {
    // Weak, so that the functions stored in the unit's records do not keep the equipment alive;
    // once it is gone, Build falls back to default configs.
    std::weak_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        Equipment;
    std::shared_ptr<matchnet::ItemConfigsService> Configs;
    RecoilDefsGroup Defs;
    bool Built = false;

    const RecoilDefsGroup& Get() {
        if (!Built) Build();
        return Defs;
    }
    void Build() {
        // Set before the lookup, so a gun without a name or configs is not searched for again at
        // every read; the next DrawWeaponSignal triggers a new attempt.
        Built = true;
        Defs = {};
        auto equipment = Equipment.lock();
        auto active = equipment ? equipment->ActiveItem() : nullptr;
        auto wrapped = active && active->Weapon
                           ? active->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                           : nullptr;
        auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
        if (name && name->Name && Configs)
            if (auto configs = Configs->GetItemConfigs(*name->Name)) {
                Defs.HeatDef = configs->GetConfig<matchnet::ItemHeatConfig>();
                Defs.RecoilDef = configs->GetConfig<matchnet::ItemRecoilConfig>();
                Defs.CameraRecoilDef = configs->GetConfig<matchnet::ItemCameraRecoilConfig>();
            }
        // From here on none of the three pointers is null, which the bound functions rely on when
        // they dereference them unchecked.
        if (!Defs.HeatDef) Defs.HeatDef = std::make_shared<matchnet::ItemHeatConfig>();
        if (!Defs.RecoilDef) Defs.RecoilDef = std::make_shared<matchnet::ItemRecoilConfig>();
        if (!Defs.CameraRecoilDef)
            Defs.CameraRecoilDef = std::make_shared<matchnet::ItemCameraRecoilConfig>();
    }
};

namespace {

// The fallback is 1 because the entries are used as factors: with a table of {1, 0.5}, index 1
// gives 0.5, while 2 and -1 give 1 and change nothing.
float EntryOr1(const std::vector<float>& table, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : 1.0f;
}

}  // namespace

RecoilController::RecoilController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                   std::shared_ptr<core::ILogger> logger,
                                   std::shared_ptr<matchnet::ItemConfigsService> itemConfigs)
    : DataGroupController(data, std::move(logger)), _Cache(std::make_shared<Cache>()) {
    _Cache->Configs = std::move(itemConfigs);
    if (!Data) return;
    _Cache->Equipment = Data->ItemEquipmentData;
    _IsCurrent = Data->CurrentData && Data->CurrentData->IsCurrent();
    std::shared_ptr<Cache> c = _Cache;
    // Binding looks nothing up; the first call of a bound function builds the Cache.
    if (auto& camera = Data->CameraRecoilData) {
        camera->HeatingTime = [c] { return c->Get().HeatDef->HeatingTime; };
        camera->CoolingTime = [c] { return c->Get().HeatDef->CoolingTime; };
        camera->HeatingTimeMults = [c](std::int32_t i) {
            return EntryOr1(c->Get().HeatDef->HeatingTimeMults, i);
        };
        camera->CoolingSpeedMults = [c](std::int32_t i) {
            return EntryOr1(c->Get().HeatDef->CoolingSpeedMults, i);
        };
        camera->ReturnSpeed = [c] { return c->Get().CameraRecoilDef->ReturnSpeed; };
        camera->CameraDeltaRecoil = [c](float v, std::int32_t axis) {
            const auto& delta = c->Get().CameraRecoilDef->Delta;
            // Out of range gives 0 here, not 1, because the result is added to the rotation rather
            // than multiplied.
            return axis >= 0 && static_cast<std::size_t>(axis) < delta.size()
                       ? delta[static_cast<std::size_t>(axis)].Evaluate(v)
                       : 0.0f;
        };
        camera->DeltaMults = [c](std::int32_t i) {
            return EntryOr1(c->Get().CameraRecoilDef->DeltaMults, i);
        };
        camera->SpeedMults = [c](std::int32_t i) {
            return EntryOr1(c->Get().CameraRecoilDef->SpeedMults, i);
        };
    }
    if (auto& gun = Data->GunRecoilData) {
        using Config = matchnet::ItemRecoilConfig;
        // Makes one reader per config field from a member pointer. The inner lambda's deduced
        // return type drops the reference, so each call returns its own copy of the vector,
        // unaffected by a later rebuild.
        auto floats = [c](std::vector<float> Config::*field) {
            return [c, field] { return c->Get().RecoilDef.get()->*field; };
        };
        auto number = [c](float Config::*field) {
            return [c, field] { return c->Get().RecoilDef.get()->*field; };
        };
        gun->GunMinRotationRecoil = floats(&Config::GunMinRotationRecoil);
        gun->GunMinHeatedRotationRecoil = floats(&Config::GunMinHeatedRotationRecoil);
        gun->GunMaxRotationRecoil = floats(&Config::GunMaxRotationRecoil);
        gun->GunMinMoveRecoil = floats(&Config::GunMinMoveRecoil);
        gun->GunMinHeatedMoveRecoil = floats(&Config::GunMinHeatedMoveRecoil);
        gun->GunMaxMoveRecoil = floats(&Config::GunMaxMoveRecoil);
        gun->GunRecoilApplyTime = number(&Config::GunRecoilApplyTime);
        gun->GunRotationHandleBaseSpeed = number(&Config::GunRotationHandleBaseSpeed);
        gun->GunMoveHandleBaseSpeed = number(&Config::GunMoveHandleBaseSpeed);
        gun->DistanceRotationThreshold = number(&Config::GunRotationHandleThreshold);
        gun->DistanceMoveThreshold = number(&Config::GunMoveHandleThreshold);
        gun->GunRotationHandleSpeedMod = [c](float v) {
            return c->Get().RecoilDef->RotationHandleDistribution.Evaluate(v);
        };
        gun->GunMoveHandleSpeedMod = [c](float v) {
            return c->Get().RecoilDef->MoveHandleDistribution.Evaluate(v);
        };
    }
}

void RecoilController::OnWeaponChange(const DrawWeaponSignal&) {
    // Rebuilds at once even if already built; the bound functions pick up the new configs at their
    // next call without being bound again.
    _Cache->Build();
}

void RecoilController::OnDriverChange(const UpdateWeaponControllersSignal&) {
    _IsCurrent = Data && Data->CurrentData && Data->CurrentData->IsCurrent();
}

// ---- the view's kick ----

AimRecoilController::AimRecoilController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)) {}

// Uses _States as set by UpdateController in the same frame. For a table of {1, 0.5, 0.8, 2}, a
// unit aiming and crouching gets 1 * 0.5 * 0.8 = 0.4; a missing table gives 1.
float AimRecoilController::StateMultiplier(
    const shared::protocol::Provider<float(std::int32_t)>& table) const {
    if (!table) return 1.0f;
    float product = table(0);
    for (std::int32_t i = 1; i < 4; ++i)
        if (_States[static_cast<std::size_t>(i)]) product *= table(i);
    return product;
}

void AimRecoilController::UpdateController() {
    if (!Data || !Data->LocalData || !Data->LocalData->_IsLocal || !Data->LocalData->IsLocal()) return;
    if (Data->DeathData && Data->DeathData->IsDead) return;
    if (!Data->LookRotationData || !Data->CameraRecoilData || !Data->GunRecoilData) return;
    // Heat calls these two without a check; the record's other functions are tested where they are
    // used.
    if (!Data->CameraRecoilData->CameraDeltaRecoil || !Data->CameraRecoilData->HeatingTime) return;
    auto& look = *Data->LookRotationData;
    auto& rotation = *look.GameCameraRotation;
    const float dt = engine::Time::deltaTime();

    _States = {true, Data->ShootData && Data->ShootData->IsAiming,
               Data->MoveData && Data->MoveData->IsCrouching, Data->MoveData && Data->MoveData->IsTackling};
    // The return follows the aim assist.
    _TargetRotation[0] -= look.YAssistInput;
    // Start and target move by the same amount, so the return path is shifted, not stretched: on
    // axis 0 a start of 5 and a target of 2 become 4 and 1 for an input of 1.
    _InitialRotation[0] -= look.YAssistInput;
    _TargetRotation[1] += look.XAssistInput;
    _InitialRotation[1] += look.XAssistInput;

    if (!look.DeltaRecoilRotation)
        look.DeltaRecoilRotation = std::make_shared<shared::protocol::GameCameraRotation>();
    // A copy, needed because Heat and Cool change the rotation in place. The recoil delta is
    // before minus after, so a move from 10 to 9.6 is stored as 0.4.
    const auto before = rotation._RotationVector;
    const auto& trigger = Data->ShootData ? Data->ShootData->ShootTrigger : nullptr;
    // Both members are tested before IsActive is called; a trigger lacking either counts as not
    // firing.
    const bool firing = trigger && trigger->UtcNow && trigger->MinActiveTime && trigger->IsActive();
    if (firing)
        Heat(dt);
    else
        Cool(dt);
    for (int axis = 0; axis < 3; ++axis)
        look.DeltaRecoilRotation->_RotationVector[static_cast<std::size_t>(axis)] =
            before[static_cast<std::size_t>(axis)] - rotation._RotationVector[static_cast<std::size_t>(axis)];

    // Forgets the burst: with _MaxDeviation cleared, Cool has no axis left to return and sets the
    // heat to 0.
    if (look.IsFine()) {
        _Deviation = {};
        _MaxDeviation = {};
        _TargetRotation = rotation._RotationVector;
    }
}

// Adds the difference between the curve at the new and the old heat, so the steps add up along the
// curve whatever the frame length. With a heating time of 2 s and a 0.1 s frame, heat goes from 0
// to 0.05; if the curve rises by 0.3 there and the multiplier is 0.5, the axis moves by 0.15. At
// full heat the difference is 0 and the kick stops.
void AimRecoilController::Heat(float dt) {
    auto& recoil = *Data->CameraRecoilData;
    auto& rotation = *Data->LookRotationData->GameCameraRotation;
    float& heat = Data->GunRecoilData->CurrentHeat;
    // A burst that starts with heat left over keeps the older _TargetRotation, so the view still
    // returns to where the first burst began.
    if (!_IsHeating) {
        _IsHeating = true;
        _MaxDeviation = {};
        _Deviation = {};
        _ReturnRotationProgress = {};
        // The rest point is taken only when a burst starts cold.
        if (heat == 0) _TargetRotation = rotation._RotationVector;
    }
    const float old = heat;
    const float time = recoil.HeatingTime() * StateMultiplier(recoil.HeatingTimeMults);
    // A heating time of zero or less means full heat at once and avoids the division.
    heat = time > 0 ? engine::Mathf::Clamp01(heat + dt / time) : 1.0f;
    const float deltaMult = StateMultiplier(recoil.DeltaMults);
    // Axis 2 gets no kick, so its deviation stays 0 and Cool skips it.
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const auto i = static_cast<std::int32_t>(axis);
        _DeltaRecoil[axis] =
            (recoil.CameraDeltaRecoil(heat, i) - recoil.CameraDeltaRecoil(old, i)) * deltaMult;
        rotation._RotationVector[axis] += _DeltaRecoil[axis];
        _Deviation[axis] += _DeltaRecoil[axis];
    }
}

void AimRecoilController::Cool(float dt) {
    auto& recoil = *Data->CameraRecoilData;
    auto& rotation = *Data->LookRotationData->GameCameraRotation;
    float& heat = Data->GunRecoilData->CurrentHeat;
    // The first frame after a burst fixes the start of the return. _MaxDeviation then serves as a
    // per-axis mark: nonzero means still returning.
    if (_IsHeating) {
        _IsHeating = false;
        _DeltaRecoil = {};
        _MaxDeviation = _Deviation;
        _Deviation = {};
        _ReturnRotationProgress = {};
        _InitialRotation = rotation._RotationVector;
    }
    _Speed = (recoil.ReturnSpeed ? recoil.ReturnSpeed() : 0.0f) * StateMultiplier(recoil.SpeedMults);
    bool running = false;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (_MaxDeviation[axis] == 0) continue;
        // Progress is a fraction of the way between two stored ends, so the return is linear: at a
        // speed of 4 and 0.05 s frames it grows by 0.2 a frame and takes about 0.25 s.
        _ReturnRotationProgress[axis] += dt * _Speed;
        rotation._RotationVector[axis] =
            engine::Mathf::Lerp(_InitialRotation[axis], _TargetRotation[axis], _ReturnRotationProgress[axis]);
        if (_ReturnRotationProgress[axis] >= 1)
            _MaxDeviation[axis] = 0;
        else
            running = true;
    }
    if (running) {
        // The product is a duration, so a larger multiplier cools more slowly: 2 s times 0.5 gives
        // 1 s, and a 0.1 s frame removes 0.1 of heat.
        const float time =
            StateMultiplier(recoil.CoolingSpeedMults) * (recoil.CoolingTime ? recoil.CoolingTime() : 0);
        heat = time > 0 ? engine::Mathf::Clamp01(heat - dt / time) : 0.0f;
    } else {
        // Once no axis is returning, any remaining heat is dropped, so the next burst starts cold
        // and takes a new rest point.
        heat = 0;
    }
}

// _Deviation must be cleared along with _MaxDeviation, because Cool copies the first into the
// second when a burst ends and would otherwise start a return.
void AimRecoilController::OnAimSignal(const DeathLocalSignal&) {
    if (Data && Data->GunRecoilData) Data->GunRecoilData->CurrentHeat = 0;
    _Deviation = {};
    _DeltaRecoil = {};
    _MaxDeviation = {};
}

// Only the heat is dropped. The deviation stays, so the view still returns, and a burst in
// progress climbs the curve again from 0.
void AimRecoilController::OnAimSignal(const matchnet::protocol::DropHeatSignal&) {
    if (Data && Data->GunRecoilData) Data->GunRecoilData->CurrentHeat = 0;
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::RecoilController)
FOX_TYPE(fox::battle::weapons::AimRecoilController)
