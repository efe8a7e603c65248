#pragma once

#include <cstdint>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The wait before the start and the immortality after a spawn.
class SpawnConfig : public rt::Object, public IConfig {
    FOX_CLASS(SpawnConfig, "GameServerProtocol.Sources.Data.Configs.SpawnConfig", rt::Object, IConfig)
public:
    static constexpr const char* ConfigKey = "Spawn";

    std::int32_t SpawnTimeoutMs = 0;
    std::int32_t ImmortalityTimeMs = 0;
    FOX_RECORD(SpawnConfig, FOX_KEY(0, SpawnTimeoutMs), FOX_KEY(1, ImmortalityTimeMs))
};

}  // namespace fox::matchnet::match
