#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/ScriptableObject.h"
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/HealthSynchronizationConfig.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"

namespace fox::matchnet {

// One set of match rules.
struct ClientConfigVersion {
    std::shared_ptr<match::ControlPointsConfig> ControlPointsConfig;
    std::shared_ptr<match::TimeConfig> TimeConfig;
    std::shared_ptr<match::TenderConfig> TenderConfig;
    std::shared_ptr<match::PointsConfigAllMods> PointsConfigAllMods;
    std::shared_ptr<match::HealthSynchronizationConfig> HealthSynchronizationConfig;
    std::shared_ptr<match::SpawnConfig> SpawnConfig;
    std::shared_ptr<match::AIConfig> AiConfig;
    std::shared_ptr<match::PointsValuesConfig> PointsValuesConfig;
    std::shared_ptr<match::AchievementProcessorsConfigsLibrary> AchievementProcessorsConfigsLibrary;
};

// The rules set of one battle number; Battle -1 is the default.
struct ConfigForBattle {
    static constexpr std::int32_t kDefaultBattle = -1;
    std::int32_t Battle = kDefaultBattle;
    ClientConfigVersion version;
};

// The match rules by the player's battle count, so that the first battles can play by rules of their
// own. In the asset each record is written in its wire form (an array by key); the points values are
// a list of { "Type", "Value", "Priority" }.
class ClientConfigVersionsLibrary : public engine::ScriptableObject {
    FOX_CLASS(ClientConfigVersionsLibrary, "ClientConfigVersionsLibrary", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/ClientConfigVersionsLibrary";

    std::vector<ConfigForBattle> ConfigsForBattles;

    // A record missing or not readable as its type fails the whole asset (std::runtime_error).
    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::matchnet
