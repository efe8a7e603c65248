/*
 * Carries one kill count, like BullyProcessorConfig, but as a separate type, because the configs
 * library selects by type and returns the first match.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The kill count of the revenge feat.
class RevengeProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(RevengeProcessorConfig, "GameServerProtocol.Sources.Data.Configs.RevengeProcessorConfig",
              AchievementProcessorConfig)
public:
    RevengeProcessorConfig() = default;
    explicit RevengeProcessorConfig(std::int32_t killCount) : KillCount(killCount) {}

    // Stays 0 until a constructor argument or a read sets it.
    std::int32_t KillCount = 0;
    FOX_RECORD(RevengeProcessorConfig, FOX_KEY(0, KillCount))
};

}  // namespace fox::matchnet::match
