/*
 * Bundles the data of one hit unit, so that damage code can look it up once.
 * DamageUtils::IsDamagable writes the fields and returns this class's own IsDamagable(), which
 * reads just the id, death and health data. The other fields may be null even when that test
 * passes, so check them before use.
 */
#pragma once

#include <memory>

#include "battle/common/damage/GameEffects.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "runtime/Object.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/NameData.h"

namespace fox::battle::weapons {

// The unit behind a hit collider, read from the data container on its root.
class DamagableUtilsDataGroup final : public rt::Object {
    FOX_CLASS(DamagableUtilsDataGroup, "GamePlay.Extensions.DamagableUtilsDataGroup", rt::Object)
public:
    std::shared_ptr<shared::protocol::IdIntData> IdData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthEquipmentData;
    std::shared_ptr<shared::protocol::ImmortalData> ImmortalData;
    // The object that holds the data container, which may be a parent of the object that was hit.
    engine::Ref<engine::GameObject> HitSceneObject;
    std::shared_ptr<effects::UserEffectsData> UserEffectsData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::NameData> NameData;

    // A living unit with an id and health.
    bool IsDamagable() const { return IdData && DeathData && HealthData && !DeathData->IsDead; }
};

}  // namespace fox::battle::weapons
