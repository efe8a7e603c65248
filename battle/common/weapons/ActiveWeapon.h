#pragma once

#include <memory>

#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/GamePlayDataGroup.h"
#include "match-network/protocol/model/GunDefGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "shared-logic/data/GunGamePlayData.h"

// The weapon in a unit's hands and its records, as the weapon code reads them.
namespace fox::battle::weapons {

using GunRecord = matchnet::protocol::GamePlayDataGroup<shared::protocol::GunGamePlayData>;

struct ActiveWeapon {
    // The active item of the unit's equipment, or null.
    static std::shared_ptr<matchnet::protocol::WeaponConstructData> Of(
        const matchnet::protocol::WeaponDataGroup& data);
    // The gun record of a weapon item; null for an item that is no gun.
    static std::shared_ptr<GunRecord> GunRecordOf(const shared::protocol::Item* weapon);
    // The definitions of a gun record by kind; null when the record has no definitions.
    static std::shared_ptr<matchnet::protocol::GunDefGroup> DefinitionsOf(const GunRecord* record);
    // Both for the active item.
    static std::shared_ptr<GunRecord> ActiveGunRecord(const matchnet::protocol::WeaponDataGroup& data);
    static std::shared_ptr<matchnet::protocol::GunDefGroup> ActiveDefinitions(
        const matchnet::protocol::WeaponDataGroup& data);
};

}  // namespace fox::battle::weapons
