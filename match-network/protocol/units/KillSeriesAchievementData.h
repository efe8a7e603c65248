/*
 * Groups one unit's kill-series trackers, which AchievementsProgressState::OnDead restarts
 * together through Reset.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/units/KillSeriesData.h"

namespace fox::matchnet::protocol {

// A unit's progress towards every kill-series feat.
class KillSeriesAchievementData {
public:
    explicit KillSeriesAchievementData(
        std::vector<std::shared_ptr<fox::matchnet::protocol::KillSeriesData>> killSeriesData)
        : KillSeriesData(std::move(killSeriesData)) {}

    // The member shares its type's name, hence the qualified type. Entries must not be null, as
    // Reset dereferences each one.
    std::vector<std::shared_ptr<fox::matchnet::protocol::KillSeriesData>> KillSeriesData;

    void Reset() {
        for (const auto& series : KillSeriesData) series->Reset();
    }
};

}  // namespace fox::matchnet::protocol
