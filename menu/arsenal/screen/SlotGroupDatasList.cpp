/*
 * Converts slot group values to names and back, and works out from an item's level steps which
 * slot groups are locked at a given level. Both list queries store their first answer, so Datas
 * must be complete before either is called.
 */
#include "menu/arsenal/screen/SlotGroupDatasList.h"

#include <algorithm>
#include <iterator>

namespace fox::menu {

using shared::protocol::SlotGroupType;

namespace {

// The order must match the enumeration's numeric values, since both functions below use the index
// as the value.
constexpr const char* kSlotGroupTypeNames[] = {"None",     "Skin",   "Scope", "Bullet",
                                               "Magazine", "Barrel", "RVG",   "SideSet"};

}  // namespace

std::string SlotGroupTypeName(SlotGroupType type) {
    // A negative value becomes a huge index in this cast and so also gives the empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kSlotGroupTypeNames) ? kSlotGroupTypeNames[index] : std::string();
}

std::optional<SlotGroupType> ParseSlotGroupType(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kSlotGroupTypeNames); ++i)
        if (name == kSlotGroupTypeNames[i]) return static_cast<SlotGroupType>(i);
    return std::nullopt;
}

const std::vector<SlotGroupType>& SlotGroupDatasList::AllSlotGroups() {
    if (!allSlotGroups_) {
        std::vector<SlotGroupType> all;
        for (const SlotGroupData& data : Datas)
            for (SlotGroupType type : data.SlotGroupTypes)
                if (std::find(all.begin(), all.end(), type) == all.end()) all.push_back(type);
        allSlotGroups_ = std::move(all);
    }
    return *allSlotGroups_;
}

const std::vector<SlotStateData>& SlotGroupDatasList::GetSlotsStatesForLevel(
    const shared::protocol::LevelData& level) {
    // Returned references stay valid as other levels are added, because std::map does not move its
    // elements.
    if (auto cached = statesByLevel_.find(level.Level); cached != statesByLevel_.end()) return cached->second;
    std::vector<SlotStateData> states;
    for (SlotGroupType type : AllSlotGroups()) {
        // The last step without the slot: the slot is offered for good from the step after it.
        const auto lacking = std::find_if(Datas.rbegin(), Datas.rend(), [type](const SlotGroupData& data) {
            return std::find(data.SlotGroupTypes.begin(), data.SlotGroupTypes.end(), type) ==
                   data.SlotGroupTypes.end();
        });
        SlotStateData state;
        state.SlotGroupType = type;
        if (lacking != Datas.rend()) {
            // With steps 1 {Skin}, 2 {Skin} and 3 {Skin, Scope}, Scope is last lacking at 2, so
            // its LockLevel is 3: locked at level 2, open at 3. Skin is never lacking and keeps
            // LockLevel 0.
            state.LockLevel = lacking->Level + 1;
            state.IsLocked = level.Level < state.LockLevel;
        }
        state.NonLockForever = true;
        state.LockByLevel = state.IsLocked;
        states.push_back(state);
    }
    return statesByLevel_.emplace(level.Level, std::move(states)).first->second;
}

}  // namespace fox::menu
