/*
 * Carries two damage thresholds as one case of the achievement processor configs, which the
 * configs library finds by their type.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The damage thresholds of an assist and of a critical assist.
class AssistAchievementProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(AssistAchievementProcessorConfig,
              "GameServerProtocol.Sources.Data.Configs.AssistAchievementProcessorConfig",
              AchievementProcessorConfig)
public:
    AssistAchievementProcessorConfig() = default;
    // Both parameters are floats, so swapped arguments still compile: the critical threshold comes
    // first, then the minimal one, in the same order as the record keys.
    AssistAchievementProcessorConfig(float criticalAssistDamageThreshold, float minimalAssistDamageThreshold)
        : CriticalAssistDamageThreshold(criticalAssistDamageThreshold),
          MinimalAssistDamageThreshold(minimalAssistDamageThreshold) {}

    // Both thresholds are 0 after default construction.
    float CriticalAssistDamageThreshold = 0.0f;
    float MinimalAssistDamageThreshold = 0.0f;
    FOX_RECORD(AssistAchievementProcessorConfig, FOX_KEY(0, CriticalAssistDamageThreshold),
               FOX_KEY(1, MinimalAssistDamageThreshold))
};

}  // namespace fox::matchnet::match
