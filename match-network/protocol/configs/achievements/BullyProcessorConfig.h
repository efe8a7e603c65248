/*
 * Carries one kill count as a processor config of its own type. RevengeProcessorConfig has the
 * same shape, and only the type tells the two apart when the configs library looks one up.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The kill count of the bully feat.
class BullyProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(BullyProcessorConfig, "GameServerProtocol.Sources.Data.Configs.BullyProcessorConfig",
              AchievementProcessorConfig)
public:
    BullyProcessorConfig() = default;
    explicit BullyProcessorConfig(std::int32_t killCount) : KillCount(killCount) {}

    std::int32_t KillCount = 0;
    FOX_RECORD(BullyProcessorConfig, FOX_KEY(0, KillCount))
};

}  // namespace fox::matchnet::match
