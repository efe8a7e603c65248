/*
 * Chooses one definition of an item group for a bot by filtering, capping and then drawing at
 * random. GetItem passes the candidates in order through Accepts, which remembers accepted names
 * in a set that lives for that one call. Survivors are grouped by name, cut to the highest levels,
 * weighted by RarityWeight and drawn with the shared random generator. The order of the candidates
 * matters, because a higher level is let in on the strength of a level 1 entry seen earlier.
 */
#include "match-network/protocol/loadout/NotConsumableSelectionStrategy.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "match-network/protocol/definitions/ItemClientExtensions.h"

namespace fox::matchnet::loadout {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string LastName(const GroupedDef& g) {
    if (!g.ItemGroupDef || g.ItemGroupDef->GroupArray().empty()) return {};
    return g.ItemGroupDef->GroupArray().back();
}

// The first index whose running sum of weights reaches a roll in [1, total]; -1 when nothing weighs.
int WeightedRoll(const std::vector<std::int32_t>& weights, rt::Random& random) {
    std::int64_t total = 0;
    for (auto w : weights) total += w;
    if (weights.empty() || total <= 0) return -1;
    // Weights 100, 288 and 9 total 397: rolls 1 to 100 pick index 0, 101 to 388 index 1, 389 to
    // 397 index 2. The total is capped below INT32_MAX so that adding 1 for the upper bound cannot
    // overflow.
    const std::int64_t roll =
        random.Next(1, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX - 1)) + 1);
    std::int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= roll) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::string NotConsumableSelectionStrategy::LevelRange::ToString() const {
    return "LR Max: " + std::to_string(Max) + " Min " + std::to_string(Min);
}

std::int32_t NotConsumableSelectionStrategy::RarityWeight(const shared::protocol::ItemDefinitionData& defs) {
    auto rarity = matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemRarityDef>(defs);
    // A bundle without a rarity record weighs the same as one whose rarity is 0.
    if (!rarity) return 100;
    if (rarity->Rarity == 1) return 288;
    if (rarity->Rarity == 2) return 9;
    if (rarity->Rarity >= 3) return 1;
    return 100;
}

bool NotConsumableSelectionStrategy::Accepts(const GroupedDef& g, const std::string& itemGroup,
                                             bool isEquipBox, std::int32_t b,
                                             std::set<std::string>& acceptedItems) const {
    static const std::vector<std::string> none;
    const auto& names = g.ItemGroupDef ? g.ItemGroupDef->GroupArray() : none;
    const bool contains = Contains(names, itemGroup);
    if (isEquipBox) return contains;
    if (!contains) return false;
    // Bot level 15 accepts unlock levels 5 to 15, level 5 accepts 1 to 5, and level 30 accepts 20
    // to 25.
    const LevelRange unlock{std::clamp(b, 1, 25), std::clamp(b - 10, 1, 25)};
    const std::string last = LastName(g);
    const bool notSR = last != "SR";
    // Rarity 4 is decided here alone; neither the unlock range nor the item level range applies to
    // it.
    if (g.ItemRarityDef && g.ItemRarityDef->Rarity == 4) return b > 24 && notSR;
    const std::int32_t unlockLevel = g.ItemLevelLockDef ? g.ItemLevelLockDef->UnlockLevel : 0;
    if (Contains(names, "Char")) return b == unlockLevel;
    const std::int32_t half = b / 2;
    // Bot level 12 gives item levels 2 to 6, level 1 gives just 1, and level 30 gives just 10. Min
    // is at least 1, so a level of 0 from an unparsable id is never in range.
    const LevelRange levels{std::clamp(half, 1, 10), std::clamp(half - 4, 1, 10)};
    const bool inRange = levels.InRange(g.Level);
    if (g.Level != 1) return inRange && acceptedItems.count(g.Name()) > 0;
    const bool basic = last == "Helmet" || last == "Legs" || Contains(names, "Melee");
    const bool unlockOk = basic || unlock.InRange(unlockLevel);
    if (!(unlockOk && notSR)) return false;
    // The name is recorded before the range check on purpose of the later levels: at bot level 12
    // a level 1 entry that is not basic is itself refused, yet its levels 2 to 6 can now pass.
    acceptedItems.insert(g.Name());
    return basic || inRange;
}

std::shared_ptr<shared::protocol::ItemDefinitionData> NotConsumableSelectionStrategy::GetItem(
    const GroupedDefs& defs, const std::string& itemGroup, std::int32_t botLevel, std::int32_t capAmount) {
    const bool isEquipBox = itemGroup == "EquipBox";
    std::set<std::string> acceptedItems;
    rt::Dictionary<std::string, std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>>> itemMap;
    for (const auto& [id, g] : defs) {
        if (!Accepts(g, itemGroup, isEquipBox, botLevel, acceptedItems)) continue;
        auto& list = itemMap[g.Name()];
        list.push_back(g.Defs);
        // The list may exceed the cap by one entry before its lowest level is dropped: with a cap
        // of 2, levels 3, 4 and 5 leave 4 and 5. A cap of 0 empties each list, and the call ends
        // in the exception below.
        if (static_cast<std::int64_t>(list.size()) > capAmount) {
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& c) {
                return GroupedDef::ParseLevel(GroupedDef::DefinitionId(*a)) <
                       GroupedDef::ParseLevel(GroupedDef::DefinitionId(*c));
            });
            list.erase(list.begin());
        }
    }
    std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> suitable;
    for (const auto& [name, list] : itemMap) suitable.insert(suitable.end(), list.begin(), list.end());
    std::vector<std::int32_t> weights;
    weights.reserve(suitable.size());
    // Each surviving variant has its own weight, so a name with two variants left has two chances
    // in the draw.
    for (const auto& bundle : suitable) weights.push_back(RarityWeight(*bundle));
    const int index = WeightedRoll(weights, _Random);
    if (index < 0)
        throw std::runtime_error("Cant find item def for item group " + itemGroup + " bot level " +
                                 std::to_string(botLevel) + " capAmount " + std::to_string(capAmount));
    return suitable[static_cast<size_t>(index)];
}

}  // namespace fox::matchnet::loadout
