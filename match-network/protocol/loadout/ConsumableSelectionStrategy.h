#pragma once

#include "match-network/protocol/loadout/IBotItemSelection.h"

namespace fox::matchnet::loadout {

// The best consumable the bot has unlocked.
class ConsumableSelectionStrategy : public IBotItemSelection {
public:
    // std::out_of_range when nothing is unlocked at botLevel.
    std::shared_ptr<shared::protocol::ItemDefinitionData> GetItem(const GroupedDefs& defs,
                                                                  const std::string& itemGroup,
                                                                  std::int32_t botLevel,
                                                                  std::int32_t capAmount) override;
};

}  // namespace fox::matchnet::loadout
