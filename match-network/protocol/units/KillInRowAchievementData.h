/*
 * Groups one unit's kills-in-a-row trackers so that AchievementsProgressState::OnDead can clear
 * them in one call.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/units/KillInRowData.h"

namespace fox::matchnet::protocol {

// A unit's progress towards every kills-in-a-row feat.
class KillInRowAchievementData {
public:
    explicit KillInRowAchievementData(
        std::vector<std::shared_ptr<fox::matchnet::protocol::KillInRowData>> killInRowData)
        : KillInRowData(std::move(killInRowData)) {}

    std::vector<std::shared_ptr<fox::matchnet::protocol::KillInRowData>> KillInRowData;

    void Reset() {
        // Clears progress but keeps the rows and their configs. Rows must not be null; an empty
        // list does nothing.
        for (const auto& row : KillInRowData) row->Reset();
    }
};

}  // namespace fox::matchnet::protocol
