/*
 * Answers questions about what a player wears by joining three sources: the equipped entries of a
 * set, the inventory items they point to and the definitions attached to those items. The helpers
 * in the unnamed namespace do the joining, and the queries filter the result by the text of the
 * item's group. "Equipment" in the group marks worn gear, and "Char" besides it marks the body.
 * The queries differ in how they take an item without definitions: the totals skip it, while the
 * body part queries throw.
 */
#include "match-network/items/ClientDataUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"

namespace fox::matchnet {

namespace {

using matchnet::protocol::ItemClientExtensions;

// A missing group definition and an unset group both come back as empty text, which contains
// neither "Equipment" nor "Char", so such an item drops out of the filters below without a null
// check.
std::string GroupOf(const shared::protocol::ItemDefinitionData& definitions) {
    auto group = ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(definitions);
    return group ? group->Group.ValueOr(std::string()) : std::string();
}

// A case-sensitive match anywhere in the text, unlike the comparison of whole group parts in
// TotalRPGetter.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string DefIdOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::DefIdData>();
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

// Keeps the order of the set, on which "first match" and "later one wins" in the queries depend. A
// null list gives an empty result and null entries are dropped, so callers may dereference each
// entry.
rt::List<std::shared_ptr<shared::protocol::ItemEquip>> EquippedOf(
    const shared::protocol::EquipmentData& equipment) {
    rt::List<std::shared_ptr<shared::protocol::ItemEquip>> equipped;
    if (equipment.ItemEquips)
        for (const auto& entry : *equipment.ItemEquips)
            if (entry && entry->IsEquipped) equipped.push_back(entry);
    return equipped;
}

std::shared_ptr<shared::protocol::Item> ItemOf(const shared::protocol::Inventory& inventory,
                                               const shared::protocol::ItemEquip& entry) {
    // An entry without an id is broken data and throws here; an id that the inventory lacks fails
    // in the lookup instead.
    if (!entry.ItemId) throw rt::NullReferenceException();
    return matchnet::protocol::InventoryUtils::ItemById(inventory, entry.ItemId->Id);
}

// The reference points into the set held by clientData and owns nothing, so it must not be kept
// after that set is replaced.
const shared::protocol::EquipmentData& SelectedSet(const matchnet::ClientContextDataGroup& clientData) {
    if (!clientData.SelectedEquipmentSharedData ||
        !clientData.SelectedEquipmentSharedData->EquipmentItemDataGroup() ||
        !clientData.SelectedEquipmentSharedData->EquipmentItemDataGroup()->EquipmentData)
        throw rt::NullReferenceException();
    return *clientData.SelectedEquipmentSharedData->EquipmentItemDataGroup()->EquipmentData;
}

const shared::protocol::Inventory& InventoryOf(const matchnet::ClientContextDataGroup& clientData) {
    if (!clientData.InventorySharedData || !clientData.InventorySharedData->Inventory)
        throw rt::NullReferenceException();
    return *clientData.InventorySharedData->Inventory;
}

// Adds one whole number per worn item. The statistic returns an integer, so any rounding happens
// per item and not on the sum.
template <class Statistic>
std::int32_t SumOverEquipment(const matchnet::ClientContextDataGroup& clientData, Statistic statistic) {
    const auto& inventory = InventoryOf(clientData);
    std::int32_t total = 0;
    for (const auto& entry : EquippedOf(SelectedSet(clientData))) {
        auto item = ItemOf(inventory, *entry);
        auto definitions = protocol::ItemClientExtensions::ItemDefinitions(*item);
        if (!definitions || !Contains(GroupOf(*definitions), "Equipment")) continue;
        auto def = ItemClientExtensions::GetDefinition<shared::ItemEquipmentDef>(*definitions);
        // An item whose group says "Equipment" must carry an equipment definition; leaving it out
        // of the sum would hide the broken data.
        if (!def) throw rt::NullReferenceException();
        total += statistic(*def);
    }
    return total;
}

}  // namespace

EquippedBodyPartData ClientDataUtils::GetEquippedItem(const matchnet::ClientContextDataGroup& clientData,
                                                      const std::string& group) {
    const auto equipped = EquippedOf(SelectedSet(clientData));
    // Checked before the inventory is read, so a set with nothing equipped gives this error even
    // when the inventory is missing too.
    if (equipped.empty()) throw std::runtime_error("There is no equipped items!");
    const auto& inventory = InventoryOf(clientData);
    for (const auto& entry : equipped) {
        auto item = ItemOf(inventory, *entry);
        auto definitions = protocol::ItemClientExtensions::ItemDefinitions(*item);
        if (!definitions)
            throw matchnet::protocol::DefinitionsCastException("<color=red>There is no itemDefGroup for " +
                                                               DefIdOf(*item) + "</color>");
        // The search ends at the first match. An entry without definitions throws only if it
        // stands before that match.
        if (Contains(GroupOf(*definitions), group.c_str())) return {definitions, item};
    }
    throw std::invalid_argument("Sequence contains no matching element");
}

void ClientDataUtils::GetEquippedBodyParts(const matchnet::ClientContextDataGroup& clientData,
                                           std::vector<EquippedBodyPartData>& bodyParts,
                                           EquippedBodyPartData& body) {
    // Both arguments are resolved before the call, so a missing set or inventory throws while the
    // caller's bodyParts and body are still untouched.
    GetEquippedBodyParts(SelectedSet(clientData), InventoryOf(clientData), bodyParts, body);
}

void ClientDataUtils::GetEquippedBodyParts(const shared::protocol::EquipmentData& equipmentData,
                                           const shared::protocol::Inventory& inventory,
                                           std::vector<EquippedBodyPartData>& bodyParts,
                                           EquippedBodyPartData& body) {
    // Clearing first lets a caller reuse the same buffers. If an entry fails later on, they hold
    // what was gathered up to then.
    bodyParts.clear();
    body = {};
    for (const auto& entry : EquippedOf(equipmentData)) {
        auto item = ItemOf(inventory, *entry);
        auto definitions = protocol::ItemClientExtensions::ItemDefinitions(*item);
        if (!definitions) throw rt::NullReferenceException();
        const std::string group = GroupOf(*definitions);
        if (!Contains(group, "Equipment")) continue;
        // Tested after "Equipment", so a "Char" group without that word is ignored. A set without
        // a body item leaves body with two null pointers.
        if (Contains(group, "Char"))
            body = {definitions, item};
        else
            bodyParts.push_back({definitions, item});
    }
}

void ClientDataUtils::GetDisplayableBodyParts(const matchnet::ClientContextDataGroup& clientData,
                                              std::vector<EquippedBodyPartData>& bodyParts,
                                              EquippedBodyPartData& body) {
    bodyParts.clear();
    body = {};
    std::shared_ptr<shared::protocol::Item> previewed =
        clientData.PreviewedBodyPartData ? clientData.PreviewedBodyPartData->Item : nullptr;
    auto previewedDefinitions =
        previewed ? protocol::ItemClientExtensions::ItemDefinitions(*previewed) : nullptr;
    // A preview counts when its definitions include a group definition, since the group decides
    // which equipped part it replaces. Otherwise the equipped parts are listed as if nothing were
    // previewed.
    const bool hasPreview = previewedDefinitions &&
                            ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*previewedDefinitions);
    const std::string previewedGroup = hasPreview ? GroupOf(*previewedDefinitions) : std::string();
    // Goes in before the loop so that the preview is the first element; its group is not tested
    // for "Equipment" or "Char".
    if (hasPreview) bodyParts.push_back({previewedDefinitions, previewed});
    const auto& inventory = InventoryOf(clientData);
    for (const auto& entry : EquippedOf(SelectedSet(clientData))) {
        auto item = ItemOf(inventory, *entry);
        auto definitions = protocol::ItemClientExtensions::ItemDefinitions(*item);
        if (!definitions)
            throw std::runtime_error("<color=red>Cant get settings for <b>" + DefIdOf(*item) +
                                     "</b></color>");
        const std::string group = GroupOf(*definitions);
        if (!Contains(group, "Equipment")) continue;
        // "Char" is tested before the preview's group, so the equipped body is kept whatever is
        // previewed. Other parts are dropped when their whole group text equals the preview's; a
        // partial match does not replace them.
        if (Contains(group, "Char"))
            body = {definitions, item};
        else if (!hasPreview || group != previewedGroup)
            bodyParts.push_back({definitions, item});
    }
}

std::int32_t ClientDataUtils::GetTotalHp(const matchnet::ClientContextDataGroup& clientData) {
    return SumOverEquipment(clientData, [](const shared::ItemEquipmentDef& def) {
        return matchnet::protocol::DefinitionExtensions::GetHp(def, nullptr);
    });
}

std::int32_t ClientDataUtils::GetTotalArmor(const matchnet::ClientContextDataGroup& clientData) {
    return SumOverEquipment(clientData, [](const shared::ItemEquipmentDef& def) {
        // The cast cuts each item's fraction: armour of 12.7 and 3.6 adds up as 12 + 3 = 15, not
        // 16.
        return static_cast<std::int32_t>(matchnet::protocol::DefinitionExtensions::GetArmor(def, nullptr));
    });
}

// False both for an item without a prefab definition and for one whose path is unset or empty.
bool ClientDataUtils::CanBePreviewed(const shared::protocol::Item& item) {
    auto prefab = protocol::ItemClientExtensions::ItemDefinition<shared::ItemPrefabDef>(item);
    return prefab && !prefab->PrefabPath.ValueOr(std::string()).empty();
}

std::shared_ptr<matchnet::protocol::SelectedEquipmentData> ClientDataUtils::SelectedEquipmentData(
    const shared::protocol::Inventory& inventory, ItemList& equippedItems) {
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> selected;
    for (const auto& item : inventory.Items()) {
        auto equipment = item ? item->GetData<shared::protocol::EquipmentData>() : nullptr;
        auto flag = item ? item->GetData<shared::protocol::DefaultSelectedData>() : nullptr;
        // A set qualifies when it has equipment data and a default-selected flag that is true. The
        // first such item in inventory order wins, and further ones are not looked at.
        if (!equipment || !flag || !flag->IsDefaultSelected) continue;
        auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
        set->IdData = item->GetData<shared::protocol::IdIntData>();
        set->EquipmentData = equipment;
        set->DefaultSelectedData = flag;
        selected = std::make_shared<matchnet::protocol::SelectedEquipmentData>(set);
        break;
    }
    // Thrown before equippedItems is assigned, so the caller's list keeps its old contents on
    // failure.
    if (!selected) throw std::invalid_argument("Sequence contains no matching element");
    // This list covers the equipped entries of any set, so it can hold items that the returned set
    // does not wear.
    equippedItems = GetEquippedItems(&inventory);
    return selected;
}

ItemList ClientDataUtils::GetEquippedItems(const shared::protocol::Inventory* inventory) {
    return loadout::UnitLoadout::EquippedItems(inventory);
}

std::function<std::int32_t()> ClientDataUtils::TotalRPGetter(
    std::shared_ptr<shared::protocol::Inventory> inventory) {
    // The function shares ownership of the inventory and keeps it alive as long as a copy of the
    // function exists. Nothing is cached, so later changes to the inventory show in the next call,
    // and a null inventory throws at the call, not here.
    return [inventory = std::move(inventory)]() {
        if (!inventory) throw matchnet::protocol::DefinitionsCastException("inventory is null!");
        ItemList items;
        auto selected = SelectedEquipmentData(*inventory, items);
        const auto& equipment = selected->EquipmentItemDataGroup()->EquipmentData;
        std::int32_t total = 0;
        for (const auto& item : items) {
            auto definitions = protocol::ItemClientExtensions::ItemDefinitions(*item);
            if (!definitions) continue;
            auto group = ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*definitions);
            auto rp = ItemClientExtensions::GetDefinition<shared::ItemRPDef>(*definitions);
            if (!group || !rp) continue;
            const auto& parts = group->GroupArray();
            // Compares whole parts of the group, so a part "WeaponSkin" does not count as
            // "Weapon".
            auto has = [&](const char* name) {
                return std::find(parts.begin(), parts.end(), name) != parts.end();
            };
            // Weapons and equipment are rated with their upgrades, consumables without. The
            // branches exclude each other, so an item with parts of both kinds is counted once,
            // with upgrades.
            if (has("Weapon") || has("Equipment")) {
                // The entry is looked up in the selected set by the item's id and tells the next
                // call which upgrades to take.
                auto entry = equipment->GetEquippedItem(item->GetData<shared::protocol::IdIntData>().get());
                auto upgrades = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(
                    *inventory, *item, entry.get(), nullptr);
                total += static_cast<std::int32_t>(
                    matchnet::protocol::DefinitionExtensions::GetRP(*rp, upgrades ? &*upgrades : nullptr));
            } else if (has("Consumable")) {
                total +=
                    static_cast<std::int32_t>(matchnet::protocol::DefinitionExtensions::GetRP(*rp, nullptr));
            }
        }
        return total;
    };
}

ItemList ClientDataUtils::GetTrueEquipmentDataItems(const shared::protocol::Inventory& inventory,
                                                    const shared::DefinitionsWrapper& definitions) {
    return loadout::UnitLoadout::TrueEquipmentSets(inventory, definitions);
}

rt::Decimal ClientDataUtils::GetFakePrice(const shared::ItemCurrencyDef& currencyDef,
                                          const rt::Decimal& price) {
    const std::string saleType = currencyDef.SaleType.ValueOr(std::string());
    const rt::Decimal percent(currencyDef.SalePercent);
    const rt::Decimal hundred(100);
    // A price of 10 with 50 percent gives 10 × 150 / 100 = 15; this result is not rounded.
    if (saleType == "Bonus") return price * (percent + hundred) / hundred;
    if (saleType == "Sale") {
        // The price a discount of percent brings down to `price`; no price reaches 0 by a discount.
        if (!(percent < hundred)) return rt::Decimal::Zero;
        // A price of 7.50 after 25 percent off gives 750 / 75 = 10.00, and 10 after 30 percent off
        // gives 1000 / 70, rounded to 14.29. The check above keeps the divisor greater than zero.
        return rt::Decimal::Round(price * hundred / (hundred - percent), 2, rt::MidpointRounding::ToEven);
    }
    return rt::Decimal::Zero;
}

}  // namespace fox::matchnet
