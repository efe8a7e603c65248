/*
 * Carries one match setting, the duration, as a single-field record under the key Time.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The length of a match.
class TimeConfig : public rt::Object, public IConfig {
    FOX_CLASS(TimeConfig, "GameServerProtocol.Sources.Data.Configs.TimeConfig", rt::Object, IConfig)
public:
    static constexpr const char* ConfigKey = "Time";

    // Whole seconds, unlike the milliseconds of SpawnConfig: a ten-minute match is 600, not
    // 600000.
    std::int32_t GameDurationInSeconds = 0;
    FOX_RECORD(TimeConfig, FOX_KEY(0, GameDurationInSeconds))
};

}  // namespace fox::matchnet::match
