/*
 * Carries the lower and upper respawn delay, in milliseconds, as a two-field record that is bound
 * to the room-property key "AI" and is also case 1 of the IConfig union.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The respawn delays of bots.
class AIConfig : public rt::Object, public IConfig {
    FOX_CLASS(AIConfig, "GameServerProtocol.Sources.Data.Configs.AIConfig", rt::Object, IConfig)
public:
    static constexpr const char* ConfigKey = "AI";

    std::int32_t MinRespawnDelayMs = 0;
    std::int32_t MaxRespawnDelayMs = 0;
    FOX_RECORD(AIConfig, FOX_KEY(0, MinRespawnDelayMs), FOX_KEY(1, MaxRespawnDelayMs))
};

}  // namespace fox::matchnet::match
