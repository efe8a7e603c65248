#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/PlayerLevelsGeneratedRewardDef.h"
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"

namespace fox::shared {

class ItemsModule;

// One item a player level hands out: a listed item (unlock and item levels -1) or an upgrade the level
// unlocks (count 1, its definition's levels; MaxUnlockedLevel the highest item level of its entries).
struct LevelRewardItem {
    std::string Id;
    std::int32_t Count = 0;
    std::int32_t UnlockLevel = -1;
    std::int32_t ItemLevel = -1;
    std::int32_t MaxUnlockedLevel = -1;
};

struct LevelRewardItems {
    std::vector<LevelRewardItem> Items;
    // Upgrade definitions whose item id has no definitions, in list order.
    std::vector<std::string> Missing;
};

// The item name of an item definition id; none when it has no definitions.
using ItemNameLookup = std::function<std::optional<std::string>(const std::string& itemId)>;
// The ItemNameDef names of the items module's definitions (which must outlive the lookup); a null
// module names nothing.
ItemNameLookup ItemNamesOf(const ItemsModule* items);

// The reward of one player level as both the menu and the back-end work it out: the listed entries
// grouped by item in order of first appearance, counts summed, then the unlocked upgrades by name.
// Null lists list nothing.
LevelRewardItems LevelRewardItemsOf(const DefsList<PlayerLevelsRewardDef>* listed,
                                    const DefsList<PlayerLevelsGeneratedRewardDef>* unlocked,
                                    std::int32_t level, const ItemNameLookup& nameOf);

}  // namespace fox::shared
