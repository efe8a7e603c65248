/*
 * Counts kills towards one configured threshold and keeps an awarded flag beside the count; Reset
 * clears both and leaves Config.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/configs/achievements/KillSeriesDataConfig.h"

namespace fox::matchnet::protocol {

// Progress towards one kill-series feat.
class KillSeriesData {
public:
    explicit KillSeriesData(std::shared_ptr<matchnet::match::KillSeriesDataConfig> config)
        : Config(std::move(config)) {}

    std::shared_ptr<matchnet::match::KillSeriesDataConfig> Config;
    std::int32_t KillCount = 0;
    bool IsAwarded = false;

    // Needs Config set. With a threshold of 5, 4 kills give false, 5 or more true, whatever
    // IsAwarded says.
    bool IsComplete() const { return KillCount >= Config->KillCountForComplete; }
    void Reset() {
        KillCount = 0;
        IsAwarded = false;
    }
};

}  // namespace fox::matchnet::protocol
