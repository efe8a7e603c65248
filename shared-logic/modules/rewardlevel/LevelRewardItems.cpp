/*
 * Works out one level's reward purely from its arguments, changing nothing outside the result.
 * Listed entries are merged straight into the result by id, while unlocked upgrades are first
 * turned into item names through the lookup and gathered in a list of their own. That list is
 * appended last, so an upgrade sharing its id with a listed item stays a separate entry.
 */
#include "shared-logic/modules/rewardlevel/LevelRewardItems.h"

#include <algorithm>

#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/modules/items/ItemsModule.h"

namespace fox::shared {

ItemNameLookup ItemNamesOf(const ItemsModule* items) {
    return [items](const std::string& id) -> std::optional<std::string> {
        const auto* found = items ? items->ItemDefinitionDatas.TryGetValue(id) : nullptr;
        const auto name = found && *found ? (*found)->Get<ItemNameDef>() : nullptr;
        // A missing entry, a null one, a definition without an ItemNameDef and a null name all end
        // here as "no name".
        if (!name || !name->Name) return std::nullopt;
        return *name->Name;
    };
}

LevelRewardItems LevelRewardItemsOf(const DefsList<PlayerLevelsRewardDef>* listed,
                                    const DefsList<PlayerLevelsGeneratedRewardDef>* unlocked,
                                    std::int32_t level, const ItemNameLookup& nameOf) {
    LevelRewardItems out;
    std::vector<LevelRewardItem> upgrades;
    if (listed)
        for (const auto& def : *listed) {
            if (!def || def->Level != level) continue;
            // A null reward counts as the empty id, so such entries merge with each other like any
            // repeated item.
            const std::string id = def->Reward.ValueOr(std::string());
            // Entries of gold 5, gem 1 and gold 3 become gold 8, then gem 1.
            const auto same = std::find_if(out.Items.begin(), out.Items.end(),
                                           [&](const LevelRewardItem& item) { return item.Id == id; });
            if (same != out.Items.end())
                same->Count += def->Count;
            else
                out.Items.push_back({id, def->Count, -1, -1, -1});
        }
    if (unlocked)
        for (const auto& def : *unlocked) {
            if (!def || def->UnlockLevel != level) continue;
            const std::string itemId = def->Id.ValueOr(std::string());
            // An empty lookup finds no name, which sends every upgrade of this level to Missing;
            // an id listed twice is reported twice.
            const std::optional<std::string> name = nameOf ? nameOf(itemId) : std::nullopt;
            if (!name) {
                out.Missing.push_back(itemId);
                continue;
            }
            // Entries of one name with item levels 2 and then 4 give one upgrade with count 1,
            // ItemLevel 2 and MaxUnlockedLevel 4.
            const auto same = std::find_if(upgrades.begin(), upgrades.end(),
                                           [&](const LevelRewardItem& item) { return item.Id == *name; });
            // A second unlock of the same item only raises the level the card shows reached.
            if (same != upgrades.end())
                same->MaxUnlockedLevel = std::max(same->MaxUnlockedLevel, def->ItemLevel);
            else
                upgrades.push_back({*name, 1, def->UnlockLevel, def->ItemLevel, def->ItemLevel});
        }
    out.Items.insert(out.Items.end(), upgrades.begin(), upgrades.end());
    return out;
}

}  // namespace fox::shared
