#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The numbers of one of the match server's achievement processors; a union of the processor configs.
class AchievementProcessorConfig : public rt::Object {
    FOX_CLASS(AchievementProcessorConfig,
              "GameServerProtocol.Sources.Data.Configs.AchievementProcessorConfig", rt::Object)
    FOX_UNION(AchievementProcessorConfig)
protected:
    AchievementProcessorConfig() = default;
};

}  // namespace fox::matchnet::match
