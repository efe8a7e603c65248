#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "match-network/protocol/loadout/GroupedDef.h"
#include "shared-logic/data/ItemDefinitionData.h"

namespace fox::matchnet::loadout {

// Which definition of one item group a bot of a given level carries.
class IBotItemSelection {
public:
    virtual ~IBotItemSelection() = default;
    virtual std::shared_ptr<shared::protocol::ItemDefinitionData> GetItem(const GroupedDefs& defs,
                                                                          const std::string& itemGroup,
                                                                          std::int32_t botLevel,
                                                                          std::int32_t capAmount) = 0;
};

}  // namespace fox::matchnet::loadout
