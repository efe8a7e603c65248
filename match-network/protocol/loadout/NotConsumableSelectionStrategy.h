#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "match-network/protocol/loadout/IBotItemSelection.h"
#include "runtime/Random.h"

namespace fox::matchnet::loadout {

// A rarity-weighted draw among the variants that suit the bot's level.
class NotConsumableSelectionStrategy : public IBotItemSelection {
public:
    struct LevelRange {
        std::int32_t Max = 0;
        std::int32_t Min = 0;
        bool InRange(std::int32_t value) const { return Min <= value && value <= Max; }
        std::string ToString() const;
    };

    // The draws come from random, which must outlive the strategy.
    explicit NotConsumableSelectionStrategy(rt::Random& random) : _Random(random) {}

    // std::runtime_error "Cant find item def for item group ..." when nothing suits.
    std::shared_ptr<shared::protocol::ItemDefinitionData> GetItem(const GroupedDefs& defs,
                                                                  const std::string& itemGroup,
                                                                  std::int32_t botLevel,
                                                                  std::int32_t capAmount) override;

    // The drawing weight of a bundle by its rarity record.
    static std::int32_t RarityWeight(const shared::protocol::ItemDefinitionData& defs);

private:
    bool Accepts(const GroupedDef& g, const std::string& itemGroup, bool isEquipBox, std::int32_t botLevel,
                 std::set<std::string>& acceptedItems) const;

    rt::Random& _Random;
};

}  // namespace fox::matchnet::loadout
