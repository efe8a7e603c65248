/*
 * Groups the style entries into one processor config; each entry brings its own hit kind, award
 * and condition.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/Style.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// One entry per stylish feat.
class StyleProcessorConfig : public AchievementProcessorConfig {
    FOX_CLASS(StyleProcessorConfig, "GameServerProtocol.Sources.Data.Configs.StyleProcessorConfig",
              AchievementProcessorConfig)
public:
    StyleProcessorConfig() = default;
    explicit StyleProcessorConfig(rt::Nullable<std::vector<std::shared_ptr<Style>>> styles)
        : Styles(std::move(styles)) {}

    // Null and empty are distinct states. An entry's Condition is a pointer as well, and is null
    // in a default-constructed Style.
    rt::Nullable<std::vector<std::shared_ptr<Style>>> Styles;
    FOX_RECORD(StyleProcessorConfig, FOX_KEY(0, Styles))
};

}  // namespace fox::matchnet::match
