/*
 * Builds a bot's inventory from the shared definitions. The constructor sorts the definitions by
 * bot group once; each Build then picks one per group, equips the picks, adds their default
 * upgrades, attaches definitions and configs, and activates the result. The map of chosen
 * definitions runs through all these steps: whatever enters the inventory must enter it too,
 * because the items are wrapped from that map alone. Build is const and keeps its working state in
 * locals; only the random source passed in carries over from one bot to the next.
 */
#include "match-network/protocol/loadout/BotLoadout.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "match-network/protocol/loadout/ConsumableSelectionStrategy.h"
#include "match-network/protocol/loadout/NotConsumableSelectionStrategy.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/modules/inventory/DefaultInventoryConstructor.h"

namespace fox::matchnet::loadout {

namespace {

using protocol::ItemClientExtensions;

}  // namespace

BotLoadout::BotLoadout(std::shared_ptr<const LoadoutSource> source) : units_(std::move(source)) {
    for (const auto& [id, definition] : units_.Source().Definitions) {
        if (!definition) continue;
        auto group = ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*definition);
        if (!group) continue;
        // The order of the path decides, not that of Groups: segments Weapon, Melee, Primary put
        // the definition under Melee. The break keeps it out of a second group, and a path that
        // names no bot group leaves it out altogether.
        for (const auto& segment : group->GroupArray()) {
            if (std::find(Groups.begin(), Groups.end(), segment) == Groups.end()) continue;
            grouped_[segment].Add(id, GroupedDef(definition));
            break;
        }
    }
}

std::int32_t BotLoadout::DrawLevel(std::int32_t minUserLevel, std::int32_t delta, std::int32_t levelCount,
                                   rt::Random& random) {
    const std::int32_t level = random.Next(minUserLevel - delta, minUserLevel + 1);
    // With a lowest user level of 3 and a delta of 5 the draw starts at -2, and everything below 1
    // becomes 1. The inner max keeps the upper bound at 1 or more for a level count of 0, since
    // std::clamp needs its bounds in order.
    return std::clamp(level, 1, std::max(1, levelCount));
}

void BotLoadout::AddItem(shared::protocol::Inventory& inventory, ChosenMap& chosen, const std::string& group,
                         std::int32_t level, std::int32_t itemCap, const shared::Definitions& definitions,
                         rt::Random& random) const {
    // A group gets an entry only when some definition fell into it, so a missing entry means the
    // content has no item for this bot group at all.
    const GroupedDefs* candidates = grouped_.TryGetValue(group);
    if (!candidates)
        throw std::out_of_range("The given key '" + group + "' was not present in the dictionary.");
    std::shared_ptr<shared::protocol::ItemDefinitionData> definition;
    // These two groups are chosen without the random source or the cap: the same level gives the
    // same item each time.
    if (group == "Heal" || group == "Grenade")
        definition = ConsumableSelectionStrategy().GetItem(*candidates, group, level, itemCap);
    else
        definition = NotConsumableSelectionStrategy(random).GetItem(*candidates, group, level, itemCap);
    const std::string id = GroupedDef::DefinitionId(*definition);
    chosen.Add(id, definition);
    auto nameDef = ItemClientExtensions::GetDefinition<shared::ItemNameDef>(*definition);
    const std::string name = nameDef ? nameDef->Name.ValueOr(std::string()) : std::string();
    // The first default entry with this name sets the amount; without one it stays 0 and the item
    // is still added.
    std::int32_t amount = 0;
    if (definitions.DefaultItemDefs)
        for (const auto& def : *definitions.DefaultItemDefs)
            if (def && def->Name.ValueOr(std::string()) == name) {
                amount = def->Amount;
                break;
            }
    // Each action that accepts the definition runs, not just the first. The item's level comes
    // from the definition id, not from the bot's level.
    for (const auto& [accepts, add] : shared::DefaultInventoryConstructor::ConstructActions())
        if (accepts(*definition)) add(inventory, name, GroupedDef::ParseLevel(id), amount);
}

// Looks up each item's config by the item's name and adds the upgrades listed there, each at the
// level its definition id carries and with amount 1. A name that no definition bears is passed
// over.
void BotLoadout::AddDefaultUpgrades(shared::protocol::Inventory& inventory, ChosenMap& chosen) const {
    const LoadoutSource& source = units_.Source();
    std::set<std::string> added;
    // A list of its own, because AddSets puts new items into the inventory while the loop runs.
    // Upgrades added here are not searched for defaults of their own.
    const auto items = inventory.Items();
    for (const auto& item : items) {
        auto container = source.ItemConfigs ? source.ItemConfigs(UnitLoadout::NameOf(*item)) : nullptr;
        auto defaults = container ? container->GetConfig<protocol::ItemDefaultUpgradesConfig>() : nullptr;
        if (!defaults) continue;
        for (const auto& name : defaults->Upgrades) {
            // Two items may share a default upgrade; it is added once. When several definitions
            // bear the name, the first in the source's order is taken.
            if (added.count(name)) continue;
            for (const auto& [id, definition] : source.Definitions) {
                auto nameDef = definition
                                   ? ItemClientExtensions::GetDefinition<shared::ItemNameDef>(*definition)
                                   : nullptr;
                if (!nameDef || nameDef->Name.ValueOr(std::string()) != name) continue;
                shared::DefaultInventoryConstructor::AddSets(inventory, name, GroupedDef::ParseLevel(id), 1);
                chosen.Add(id, definition);
                added.insert(name);
                break;
            }
        }
    }
}

ComplexInventory BotLoadout::Build(std::int32_t level, std::int32_t itemCap,
                                   const shared::Definitions& definitions, rt::Random& random) const {
    auto inventory = std::make_shared<shared::protocol::Inventory>();
    ChosenMap chosen;
    for (const char* group : Groups) AddItem(*inventory, chosen, group, level, itemCap, definitions, random);

    std::shared_ptr<shared::protocol::EquipmentData> equipment;
    // The assignment in the condition leaves the first equipment data found, or null after the
    // last item when there is none.
    for (const auto& item : inventory->Items())
        if ((equipment = item->GetData<shared::protocol::EquipmentData>())) break;
    if (!equipment) throw rt::NullReferenceException();
    for (const auto& item : inventory->Items()) {
        if (item->GetData<shared::protocol::EquipmentData>()) continue;
        auto id = item->GetData<shared::protocol::IdIntData>();
        // An entry the set already has is reused, so an item does not get a second one.
        auto entry = equipment->GetEquippedItem(id.get());
        if (!entry) entry = equipment->CreateEquipmentItem(id);
        entry->IsEquipped = true;
    }
    // After the equipping loop, so that default upgrades get no equipped entry from it, and before
    // the wrapper, so that their definitions are in the chosen map.
    AddDefaultUpgrades(*inventory, chosen);

    const shared::DefinitionsWrapper wrapper(chosen);
    const LoadoutSource& source = units_.Source();
    for (const auto& item : inventory->Items()) {
        wrapper.WrapDefinitions(*item);
        if (auto config = item->GetData<shared::protocol::ItemConfigData>())
            config->ItemConfigs =
                source.ItemConfigs ? source.ItemConfigs(UnitLoadout::NameOf(*item)) : nullptr;
    }
    protocol::ItemList items = inventory->Items();
    // Reads the items' definitions and equipped flags, so it must follow the wrapping and
    // equipping above; Activate in turn needs the maps.
    const EquipmentMaps maps = EquipmentMaps::Of(*inventory);
    units_.Activate(items, maps);
    // A new inventory made from the list that went through Activate, not the one filled above. Of
    // the maps only the health one is returned.
    return {std::make_shared<shared::protocol::Inventory>(items), maps.MaxHealth};
}

}  // namespace fox::matchnet::loadout
