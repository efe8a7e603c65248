/*
 * Carries one distance threshold as a processor config that the configs library finds by its type.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The distance from which a kill is a sniper kill.
class SniperAchievementProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(SniperAchievementProcessorConfig,
              "GameServerProtocol.Sources.Data.Configs.SniperAchievementProcessorConfig",
              AchievementProcessorConfig)
public:
    SniperAchievementProcessorConfig() = default;
    // Explicit, so a bare float doesn't turn into a config by accident.
    explicit SniperAchievementProcessorConfig(float sniperDistanceThreshold)
        : SniperDistanceThreshold(sniperDistanceThreshold) {}

    // A float, so fractional distances are kept; it is 0 after default construction.
    float SniperDistanceThreshold = 0.0f;
    FOX_RECORD(SniperAchievementProcessorConfig, FOX_KEY(0, SniperDistanceThreshold))
};

}  // namespace fox::matchnet::match
