/*
 * Builds the weapon data of a unit's equipment sets and tracks which weapon is in hand. The
 * constructor walks the equipped entries, resolves each to an inventory item and stores construct
 * data per set; the selected set's list then gives the default weapon. Later calls only search
 * that list again. All state lives in the shared UnitEquipmentDataGroup, so other holders of it
 * see each change.
 */
#include "match-network/items/EquippedWeapons.h"

#include <stdexcept>
#include <string>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::matchnet {

namespace {

// Case-sensitive substring search in the item's group name. An item without wrapped definitions,
// without a group definition or with a null group counts as no match, so it is passed over and
// does not throw.
bool GroupContains(const shared::protocol::Item& item, const char* part) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    auto group = wrapped && wrapped->Definitions
                     ? matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(
                           *wrapped->Definitions)
                     : nullptr;
    return group && group->Group.ValueOr(std::string()).find(part) != std::string::npos;
}

}  // namespace

EquippedWeapons::EquippedWeapons(std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> data)
    : _Data(std::move(data)) {
    // Checked before the two steps below, which use ItemEquipmentData without testing it. The
    // lists must be filled first, because the default weapon is searched in them.
    if (!_Data || !_Data->ItemEquipmentData) throw rt::NullReferenceException();
    CreateConstructDatas();
    SetDefaultActiveWeapon();
}

void EquippedWeapons::CreateConstructDatas() {
    if (!_Data->EquipmentsInventoryData || !_Data->InventorySharedData ||
        !_Data->InventorySharedData->Inventory)
        throw rt::NullReferenceException();
    const auto& inventory = *_Data->InventorySharedData->Inventory;
    for (const auto& set : _Data->EquipmentsInventoryData->Equipments) {
        // Sets and slots may be empty: one without equipment data or an item id is skipped and
        // does not end the walk.
        if (!set || !set->EquipmentData || !set->EquipmentData->ItemEquips) continue;
        for (const auto& entry : *set->EquipmentData->ItemEquips) {
            if (!entry || !entry->ItemId) continue;
            auto item = matchnet::protocol::InventoryUtils::ItemById(inventory, entry->ItemId->Id);
            if (!GroupContains(*item, "Weapon")) continue;
            // Appends without clearing first, so a second call on the same data would add each
            // weapon again.
            _Data->ItemEquipmentData->ListFor(set).push_back(
                matchnet::protocol::InventoryUtils::GetWeaponConstructData(inventory, item, entry.get(),
                                                                           nullptr));
        }
    }
}

void EquippedWeapons::SetDefaultActiveWeapon() {
    // With no selected equipment the lookup runs with a null set; if it finds no list, the throw
    // at the end is reached.
    auto set =
        _Data->SelectedEquipmentData ? _Data->SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    if (const auto* list = _Data->ItemEquipmentData->Find(set))
        for (const auto& data : *list) {
            if (!data || !data->Weapon || !GroupContains(*data->Weapon, "Primary")) continue;
            _Data->ItemEquipmentData->SetActiveItem(data);
            // UpdateActiveWeapon searches by this flag, so it is set along with the active item. A
            // weapon without gun data still goes in hand, but that search cannot find it.
            if (auto gun = data->Weapon->GetData<shared::protocol::GunGamePlayData>()) gun->IsActive = true;
            return;
        }
    throw std::invalid_argument("Sequence contains no matching element");
}

void EquippedWeapons::UpdateActiveWeapon() {
    auto set =
        _Data->SelectedEquipmentData ? _Data->SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    if (const auto* list = _Data->ItemEquipmentData->Find(set))
        for (const auto& data : *list) {
            // List order decides when several guns are flagged: with the second and third active,
            // the second goes in hand.
            auto gun =
                data && data->Weapon ? data->Weapon->GetData<shared::protocol::GunGamePlayData>() : nullptr;
            if (gun && gun->IsActive) {
                _Data->ItemEquipmentData->SetActiveItem(data);
                return;
            }
        }
}

}  // namespace fox::matchnet
