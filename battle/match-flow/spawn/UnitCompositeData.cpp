/*
 * Wraps a unit and hands out its data groups by runtime type. GetDataGroup looks in the object's
 * own cache first, then in the table of makers that all composites share, and stores what the
 * maker returns. RegisterGroup in the header adds further types to that same table.
 */
#include "battle/match-flow/spawn/UnitCompositeData.h"

#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/model/UnitStateDataGroup.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle {

std::unordered_map<const rt::Type*, UnitCompositeData::Maker>& UnitCompositeData::Makers() {
    // Built on first use, so a type can be registered during static initialization without
    // depending on the order of source files.
    static std::unordered_map<const rt::Type*, Maker> makers = [] {
        std::unordered_map<const rt::Type*, Maker> m;
        m[&rt::TypeOf<matchnet::protocol::SpawnDataGroup>()] =
            [](const shared::protocol::UnitData& u) -> core::ObjectPtr {
            return matchnet::protocol::DataGroupGetter::GetDataGroupClient<
                matchnet::protocol::SpawnDataGroup>(u);
        };
        m[&rt::TypeOf<matchnet::protocol::UnitStateDataGroup>()] =
            [](const shared::protocol::UnitData& u) -> core::ObjectPtr {
            return matchnet::protocol::DataGroupGetter::GetDataGroupClient<
                matchnet::protocol::UnitStateDataGroup>(u);
        };
        return m;
    }();
    return makers;
}

// No value when the unit is null or has no id component, so callers can tell that from an id of 0.
std::optional<int> UnitCompositeData::GetDataId() const {
    if (!_Unit) return std::nullopt;
    auto id = _Unit->GetData<shared::protocol::IdIntData>();
    if (!id) return std::nullopt;
    return id->Id;
}

core::ObjectPtr UnitCompositeData::GetDataGroup(const rt::Type& group) {
    if (!_Unit) return nullptr;
    if (auto it = _Groups.find(&group); it != _Groups.end()) return it->second;
    auto maker = Makers().find(&group);
    // An unregistered type is not cached, so it can be registered later and then be found.
    if (maker == Makers().end()) return nullptr;
    auto made = maker->second(*_Unit);
    // A null result is stored too: the maker runs once per type, and later calls repeat its first
    // answer.
    _Groups.emplace(&group, made);
    return made;
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::UnitCompositeData)
