/*
 * Carries a single interval under the room-property key "Health" and as case 3 of the IConfig
 * union.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// How often health is synchronised.
class HealthSynchronizationConfig : public rt::Object, public IConfig {
    FOX_CLASS(HealthSynchronizationConfig,
              "GameServerProtocol.Sources.Data.Configs.HealthSynchronizationConfig", rt::Object, IConfig)
public:
    static constexpr const char* ConfigKey = "Health";

    // In seconds and fractional, so 0.5 is half a second, unlike the whole milliseconds of
    // AIConfig's delays and ControlPointsConfig's TickMs.
    float HealthSynchronizationIntervalInSeconds = 0.0f;
    FOX_RECORD(HealthSynchronizationConfig, FOX_KEY(0, HealthSynchronizationIntervalInSeconds))
};

}  // namespace fox::matchnet::match
