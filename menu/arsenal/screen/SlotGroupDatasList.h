#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/SlotGroupType.h"

namespace fox::menu {

// The slot group's enumeration name ("Scope"); empty for a value beyond the enumeration.
std::string SlotGroupTypeName(shared::protocol::SlotGroupType type);
// The slot group of that exact name; none for any other text.
std::optional<shared::protocol::SlotGroupType> ParseSlotGroupType(std::string_view name);

// One step of an item's slot progression: the slot groups the item offers at that level.
struct SlotGroupData {
    std::int32_t Level = 0;
    std::vector<shared::protocol::SlotGroupType> SlotGroupTypes;
};

// A slot group's state at an item level.
struct SlotStateData {
    shared::protocol::SlotGroupType SlotGroupType = shared::protocol::SlotGroupType::None;
    bool IsLocked = false;
    // The lowest item level from which every later step offers the slot; 0 when every step does.
    std::int32_t LockLevel = 0;
    bool NonLockForever = true;
    bool LockByLevel = false;
    friend bool operator==(const SlotStateData&, const SlotStateData&) = default;
};

// An item's slot steps in level order, with the states they give per item level. Built for one item
// and one refresh: its caches are never invalidated.
class SlotGroupDatasList {
public:
    SlotGroupDatasList() = default;
    explicit SlotGroupDatasList(std::vector<SlotGroupData> datas) : Datas(std::move(datas)) {}

    std::vector<SlotGroupData> Datas;

    // Every slot group of any step, in order of first occurrence, each once; built on first use.
    const std::vector<shared::protocol::SlotGroupType>& AllSlotGroups();
    // One state per slot group of AllSlotGroups at the level; the same list object for every ask of
    // that level.
    const std::vector<SlotStateData>& GetSlotsStatesForLevel(const shared::protocol::LevelData& level);

private:
    std::optional<std::vector<shared::protocol::SlotGroupType>> allSlotGroups_;
    std::map<std::int32_t, std::vector<SlotStateData>> statesByLevel_;
};

}  // namespace fox::menu
