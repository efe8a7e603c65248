#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/ActivationData.h"
#include "match-network/protocol/signals/HealType.h"
#include "match-network/protocol/snapshots/ConsumableSnapshotData.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/Inventory.h"

namespace fox::peers::matchhost {

// The match host's judge of consumable uses: every spawned unit's consumables with the count it may
// still use in this match, when each was last used and whether a follow-up (a thrown grenade's
// start) is due. What it decides travels in the units' `ConsumableSnapshot` entries.
class ConsumableAuthority {
public:
    struct Decision {
        bool Accepted = false;
        std::string Reason;
        // The health a first-aid kit restores at once on the host (its whole amount).
        std::optional<float> Heal;
        matchnet::protocol::HealType HealType = matchnet::protocol::HealType::None;
    };

    // A spawned unit's consumables from its inventory, whose definitions are wrapped already.
    void AddUnit(std::int32_t unit, const std::shared_ptr<shared::protocol::Inventory>& inventory);
    // A use of the unit's item at `now` (the match clock, ms); `infinite` lets a use pass at count 0
    // (developer servers only). An accepted use counts down and gets a new stamp.
    Decision Activate(std::int32_t unit, std::int32_t item, const matchnet::protocol::ActivationData* data,
                      std::int32_t now, bool infinite);
    // True once per accepted use: its follow-up may be relayed.
    bool PostActivation(std::int32_t unit, std::int32_t item);

    // Every known unit's consumables in unit and item order.
    rt::Nullable<std::vector<std::shared_ptr<matchnet::protocol::ConsumableSnapshotData>>> Snapshot() const;
    // The count left, or -1 for an unknown item.
    std::int32_t Count(std::int32_t unit, std::int32_t item) const;

private:
    struct Entry {
        std::int32_t count = 0;
        std::int32_t owned = 0;
        std::int32_t cooldownMs = 0;
        std::optional<std::int32_t> stamp;
        std::optional<std::int32_t> usedAt;
        bool followUpDue = false;
        std::optional<float> heal;
        matchnet::protocol::HealType healType = matchnet::protocol::HealType::None;
    };
    std::map<std::pair<std::int32_t, std::int32_t>, Entry> entries_;
};

}  // namespace fox::peers::matchhost
