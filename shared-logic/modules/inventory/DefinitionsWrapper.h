#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/Dictionary.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::shared {

// Links inventory items to the definitions of their current level: definition ids ("RIFLE_AR_2", or
// "CURRENCY_SOFT" for items without a level) to the items module's records.
class DefinitionsWrapper {
public:
    DefinitionsWrapper() = default;
    explicit DefinitionsWrapper(
        const rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>&
            definitions);

    rt::Dictionary<std::string, std::shared_ptr<shared::protocol::WrappedDefinitionsData>> WrappedDatas;

    // Null when the id has no definitions.
    std::shared_ptr<shared::protocol::ItemDefinitionData> Find(const std::string& definitionId) const;

    // Gives the item (one with a definition id and wrapped definitions) the definitions of its level,
    // or of the nearest lower level that has any (level 0 counts as 1); unchanged when none is found.
    void WrapDefinitions(shared::protocol::Item& item) const;

private:
    // Per item id, the levels that have definitions, with the entry of WrappedDatas for each: an
    // item's level is looked up without making its definition id's text, and the nearest lower
    // level is found without walking every number down from a (possibly huge) stored level.
    std::unordered_map<std::string,
                       std::map<std::int64_t, std::shared_ptr<shared::protocol::WrappedDefinitionsData>>>
        levels_;
};

}  // namespace fox::shared
