#pragma once

#include <memory>
#include <string>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "runtime/Object.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/HealData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::engine {
class GameObject;
}

namespace fox::services::audio {

// What the per-unit audio controllers read of their unit: its own records, never copies.
class UnitAudioDataGroup final : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(UnitAudioDataGroup, "GamePlay.Audio.UnitAudioDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    std::shared_ptr<battle::WeaponItemEquipmentData> WeaponConstructData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    std::shared_ptr<shared::protocol::HealData> HealData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    FOX_DATA_GROUP(UnitAudioDataGroup, FOX_GROUP_FIELD(IdIntData), FOX_GROUP_FIELD(WeaponConstructData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(AnimatorsData), FOX_GROUP_FIELD(HealData),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(MaxHealthMapData))

    std::int32_t Id() const { return IdIntData ? IdIntData->Id : 0; }
    // The unit this client's player controls.
    bool IsCurrent() const { return CurrentClientData && CurrentClientData->IsCurrent(); }
    // The unit's root object, or null before its scene object is made (or once it is gone).
    engine::GameObject* Root() const;
    // The name of the active weapon's definition; empty without one.
    std::string ActiveWeaponName() const;
};

// Makes the group known to the data-group getter (once, before the first unit).
void RegisterUnitAudioDataGroup();

}  // namespace fox::services::audio
