/*
 * Groups the kill-row entries into a single processor config, so the configs library returns them
 * together from one lookup by type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/KillInRowDataConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// One entry per kill-row feat.
class KillInRowProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(KillInRowProcessorConfig, "GameServerProtocol.Sources.Data.Configs.KillInRowProcessorConfig",
              AchievementProcessorConfig)
public:
    KillInRowProcessorConfig() = default;
    explicit KillInRowProcessorConfig(
        rt::Nullable<std::vector<std::shared_ptr<KillInRowDataConfig>>> killInRowDataConfigs)
        : KillInRowDataConfigs(std::move(killInRowDataConfigs)) {}

    // Null after default construction, which is distinct from an empty list. The entries are
    // shared pointers, so an element can be null too and needs its own test before use.
    rt::Nullable<std::vector<std::shared_ptr<KillInRowDataConfig>>> KillInRowDataConfigs;
    FOX_RECORD(KillInRowProcessorConfig, FOX_KEY(0, KillInRowDataConfigs))
};

}  // namespace fox::matchnet::match
