#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// One config per achievement processor of the match server.
class AchievementProcessorsConfigsLibrary : public rt::Object, public IConfig {
    FOX_CLASS(AchievementProcessorsConfigsLibrary,
              "GameServerProtocol.Sources.Data.Configs.AchievementProcessorsConfigsLibrary", rt::Object,
              IConfig)
public:
    using ConfigList = std::vector<std::shared_ptr<AchievementProcessorConfig>>;
    static constexpr const char* ConfigKey = "AchievementProcessorsConfig";

    AchievementProcessorsConfigsLibrary() = default;
    explicit AchievementProcessorsConfigsLibrary(rt::Nullable<ConfigList> configs)
        : Configs(std::move(configs)) {}

    rt::Nullable<ConfigList> Configs;

    // The first config that is a TConfig (subclasses included). None is core::InvalidOperationException,
    // a null list std::invalid_argument: there is no default.
    template <class TConfig>
    std::shared_ptr<TConfig> GetConfig() const {
        if (!Configs) ThrowNoConfigs();
        for (const auto& config : *Configs)
            if (auto found = std::dynamic_pointer_cast<TConfig>(config)) return found;
        ThrowNoMatchingConfig();
    }

    FOX_RECORD(AchievementProcessorsConfigsLibrary, FOX_KEY(0, Configs))

private:
    [[noreturn]] static void ThrowNoConfigs();
    [[noreturn]] static void ThrowNoMatchingConfig();
};

}  // namespace fox::matchnet::match
