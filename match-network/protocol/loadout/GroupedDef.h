#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Dictionary.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"

namespace fox::matchnet::loadout {

// One definition a bot may carry, with the records the selection rules read picked out once.
struct GroupedDef {
    explicit GroupedDef(std::shared_ptr<shared::protocol::ItemDefinitionData> defs);

    std::shared_ptr<shared::protocol::ItemDefinitionData> Defs;
    std::shared_ptr<shared::ItemGroupDef> ItemGroupDef;
    std::shared_ptr<shared::ItemRarityDef> ItemRarityDef;
    std::shared_ptr<shared::ItemLevelLockDef> ItemLevelLockDef;
    std::shared_ptr<shared::ItemNameDef> ItemNameDef;
    std::int32_t Level = 0;

    // The text after the last "_" of a definition id as an integer, 0 when it is not one.
    static std::int32_t ParseLevel(const std::string& definitionId);
    // The ItemDef id of a bundle, empty when it has none.
    static std::string DefinitionId(const shared::protocol::ItemDefinitionData& defs);
    // The item's base name, empty when it has no name record.
    std::string Name() const;
};

// Candidates by definition id, enumerated in the order they were added.
using GroupedDefs = rt::Dictionary<std::string, GroupedDef>;

}  // namespace fox::matchnet::loadout
