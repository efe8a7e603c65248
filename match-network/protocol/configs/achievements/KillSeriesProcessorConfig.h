/*
 * Groups the kill-series entries into a single processor config, so that several feats with
 * different kill counts fit under one type in the configs library.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/KillSeriesDataConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// One entry per kill-series feat.
class KillSeriesProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(KillSeriesProcessorConfig, "GameServerProtocol.Sources.Data.Configs.KillSeriesProcessorConfig",
              AchievementProcessorConfig)
public:
    KillSeriesProcessorConfig() = default;
    explicit KillSeriesProcessorConfig(
        rt::Nullable<std::vector<std::shared_ptr<KillSeriesDataConfig>>> killSeriesConfigs)
        : KillSeriesConfigs(std::move(killSeriesConfigs)) {}

    // A default-constructed config holds null here, not an empty list, so test the list before
    // walking it, and each shared pointer before reading its entry.
    rt::Nullable<std::vector<std::shared_ptr<KillSeriesDataConfig>>> KillSeriesConfigs;
    FOX_RECORD(KillSeriesProcessorConfig, FOX_KEY(0, KillSeriesConfigs))
};

}  // namespace fox::matchnet::match
