/*
 * Picks the records used by bot item selection out of a definition bundle once, and derives the
 * item's level from its definition id. The constructor fills the fields through DefinitionId and
 * ParseLevel, which are static so that a bare bundle can be ranked by level too. Absent records
 * stay null and read as an empty name or level 0.
 */
#include "match-network/protocol/loadout/GroupedDef.h"

#include <charconv>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::matchnet::loadout {

GroupedDef::GroupedDef(std::shared_ptr<shared::protocol::ItemDefinitionData> defs) : Defs(std::move(defs)) {
    using matchnet::protocol::ItemClientExtensions;
    // The lookups go through Defs because the parameter has already been moved from. The bundle
    // must not be null.
    ItemGroupDef = ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*Defs);
    ItemRarityDef = ItemClientExtensions::GetDefinition<shared::ItemRarityDef>(*Defs);
    ItemLevelLockDef = ItemClientExtensions::GetDefinition<shared::ItemLevelLockDef>(*Defs);
    ItemNameDef = ItemClientExtensions::GetDefinition<shared::ItemNameDef>(*Defs);
    Level = ParseLevel(DefinitionId(*Defs));
}

std::int32_t GroupedDef::ParseLevel(const std::string& definitionId) {
    const size_t cut = definitionId.rfind('_');
    const std::string tail = cut == std::string::npos ? definitionId : definitionId.substr(cut + 1);
    std::int32_t level = 0;
    const char* begin = tail.data();
    // std::from_chars takes no leading plus sign, so it is stepped over: "X_+5" gives 5.
    if (!tail.empty() && tail.front() == '+') ++begin;
    auto [end, error] = std::from_chars(begin, tail.data() + tail.size(), level);
    // The whole tail has to be a number that fits: "X_12" gives 12, while "X_12a", "X_" and an
    // overflowing number give 0.
    if (error != std::errc() || end != tail.data() + tail.size() || begin == end) return 0;
    return level;
}

std::string GroupedDef::DefinitionId(const shared::protocol::ItemDefinitionData& defs) {
    auto itemDef = matchnet::protocol::ItemClientExtensions::GetDefinition<shared::protocol::ItemDef>(defs);
    return itemDef ? itemDef->Id.ValueOr(std::string()) : std::string();
}

std::string GroupedDef::Name() const {
    return ItemNameDef ? ItemNameDef->Name.ValueOr(std::string()) : std::string();
}

}  // namespace fox::matchnet::loadout
