/*
 * Follows the links from a unit's weapon data to the active item, its gun record and that record's
 * definitions. A missing link gives null, which the next step accepts and passes on, so callers
 * need to test only the final result.
 */
#include "battle/common/weapons/ActiveWeapon.h"

#include "match-network/protocol/definitions/ItemClientExtensions.h"

namespace fox::battle::weapons {

std::shared_ptr<matchnet::protocol::WeaponConstructData> ActiveWeapon::Of(
    const matchnet::protocol::WeaponDataGroup& data) {
    return data.ItemEquipmentData ? data.ItemEquipmentData->ActiveItem() : nullptr;
}

std::shared_ptr<GunRecord> ActiveWeapon::GunRecordOf(const shared::protocol::Item* weapon) {
    return weapon ? weapon->GetDataGroup<GunRecord>() : nullptr;
}

std::shared_ptr<matchnet::protocol::GunDefGroup> ActiveWeapon::DefinitionsOf(const GunRecord* record) {
    // Both links are tested because the call below dereferences DefinitionsData.
    if (!record || !record->DefinitionsData || !record->DefinitionsData->Definitions) return nullptr;
    return matchnet::protocol::ItemClientExtensions::GetDefinitionsGroup<matchnet::protocol::GunDefGroup>(
        *record->DefinitionsData);
}

std::shared_ptr<GunRecord> ActiveWeapon::ActiveGunRecord(const matchnet::protocol::WeaponDataGroup& data) {
    auto active = Of(data);
    return active ? GunRecordOf(active->Weapon.get()) : nullptr;
}

std::shared_ptr<matchnet::protocol::GunDefGroup> ActiveWeapon::ActiveDefinitions(
    const matchnet::protocol::WeaponDataGroup& data) {
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
    // throughout.
    return DefinitionsOf(ActiveGunRecord(data).get());
}

}  // namespace fox::battle::weapons
