/*
 * Picks the highest-level definition among those whose unlock level the bot has reached;
 * definitions without a level lock are left out. With levels 1, 2, 3 unlocking at 1, 5, 9, a bot
 * of level 6 gets level 2.
 */
#include "match-network/protocol/loadout/ConsumableSelectionStrategy.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace fox::matchnet::loadout {

std::shared_ptr<shared::protocol::ItemDefinitionData> ConsumableSelectionStrategy::GetItem(
    const GroupedDefs& defs, const std::string&, std::int32_t botLevel, std::int32_t) {
    std::vector<const GroupedDef*> candidates;
    for (const auto& [id, g] : defs)
        if (g.ItemLevelLockDef && g.ItemLevelLockDef->UnlockLevel <= botLevel) candidates.push_back(&g);
    // Stable, so equal levels keep the order of the group's definitions.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const GroupedDef* a, const GroupedDef* b) { return a->Level > b->Level; });
    if (candidates.empty()) throw std::out_of_range("Index was out of range.");
    return candidates.front()->Defs;
}

}  // namespace fox::matchnet::loadout
