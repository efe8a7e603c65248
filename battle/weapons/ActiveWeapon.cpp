/*
 * Walks from a unit's weapon data to the active item, on to its gun record and then to the gun's
 * definitions. A missing link gives null, which the next step accepts, so the lookups chain
 * without checks in between.
 */
#include "battle/weapons/ActiveWeapon.h"

#include "match-network/protocol/definitions/ItemClientExtensions.h"

namespace fox::battle::weapons {

std::shared_ptr<protocol::WeaponConstructData> ActiveWeapon::Of(const protocol::WeaponDataGroup& data) {
    return data.ItemEquipmentData ? data.ItemEquipmentData->ActiveItem() : nullptr;
}

std::shared_ptr<GunRecord> ActiveWeapon::GunRecordOf(const protocol::Item* weapon) {
    return weapon ? weapon->GetDataGroup<GunRecord>() : nullptr;
}

std::shared_ptr<protocol::GunDefGroup> ActiveWeapon::DefinitionsOf(const GunRecord* record) {
    if (!record || !record->DefinitionsData || !record->DefinitionsData->Definitions) return nullptr;
    return protocol::ItemClientExtensions::GetDefinitionsGroup<protocol::GunDefGroup>(
        *record->DefinitionsData);
}

std::shared_ptr<GunRecord> ActiveWeapon::ActiveGunRecord(const protocol::WeaponDataGroup& data) {
    auto active = Of(data);
    return active ? GunRecordOf(active->Weapon.get()) : nullptr;
}

std::shared_ptr<protocol::GunDefGroup> ActiveWeapon::ActiveDefinitions(
    const protocol::WeaponDataGroup& data) {
    // The temporary shared pointer lives until the full expression ends, so the raw pointer stays
    // valid throughout DefinitionsOf.
    return DefinitionsOf(ActiveGunRecord(data).get());
}

}  // namespace fox::battle::weapons
