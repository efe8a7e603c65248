#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "match-network/protocol/loadout/GroupedDef.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "runtime/Dictionary.h"
#include "runtime/Random.h"
#include "shared-logic/definitions/Definitions.h"

namespace fox::matchnet::loadout {

// A bot's loadout for its level: one item of each bot group drawn among the definitions that suit the
// level, every item equipped in the first set, the items' default upgrades, activated as a player's. The
// master phone builds the bots of a match it makes itself this way, the matchmaker peer those of the
// matches it makes (and signs them for the match host).
class BotLoadout {
public:
    static constexpr std::array<const char*, 10> Groups = {
        "Primary", "Secondary", "Heal", "Grenade", "Char", "Body", "Helmet", "Legs", "Melee", "EquipBox"};

    explicit BotLoadout(std::shared_ptr<const LoadoutSource> source);

    // The inventory of a bot of that level, its draws from `random`, at most `itemCap` variants of an
    // item's levels among the candidates; the definitions give the items' default amounts. Throws when a
    // group has nothing for the level (std::out_of_range, std::runtime_error) or the inventory has no set.
    ComplexInventory Build(std::int32_t level, std::int32_t itemCap, const shared::Definitions& definitions,
                           rt::Random& random) const;
    // A bot's level within `delta` below the lowest user level, within 1 and the level count.
    static std::int32_t DrawLevel(std::int32_t minUserLevel, std::int32_t delta, std::int32_t levelCount,
                                  rt::Random& random);

    // The candidates of each bot group: a definition lands in the first bot group its group path names.
    const rt::Dictionary<std::string, GroupedDefs>& GroupedDefinitions() const { return grouped_; }
    const UnitLoadout& Units() const { return units_; }

private:
    using ChosenMap = LoadoutSource::DefinitionMap;
    void AddItem(shared::protocol::Inventory& inventory, ChosenMap& chosen, const std::string& group,
                 std::int32_t level, std::int32_t itemCap, const shared::Definitions& definitions,
                 rt::Random& random) const;
    void AddDefaultUpgrades(shared::protocol::Inventory& inventory, ChosenMap& chosen) const;

    UnitLoadout units_;
    rt::Dictionary<std::string, GroupedDefs> grouped_;
};

}  // namespace fox::matchnet::loadout
