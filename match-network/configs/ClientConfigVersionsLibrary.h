#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/ScriptableObject.h"
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/HealthSynchronizationConfig.h"
#include "match-network/protocol/configs/PointData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"
#include "shared-logic/data/PointType.h"

namespace fox::matchnet {

// What one kind of points is worth, as the library lists it.
struct PointInfo {
    shared::protocol::PointType PointType = shared::protocol::PointType::None;
    matchnet::match::PointData PointData;
};

// One set of match rules. A new one holds the shipped defaults; the library's asset overwrites them.
struct ClientConfigVersion {
    ClientConfigVersion();

    std::shared_ptr<matchnet::match::ControlPointsConfig> ControlPointsConfig;
    std::shared_ptr<matchnet::match::TimeConfig> TimeConfig;
    std::shared_ptr<matchnet::match::TenderConfig> TenderConfig;
    std::shared_ptr<matchnet::match::PointsConfigAllMods> PointsConfigAllMods;
    std::shared_ptr<matchnet::match::HealthSynchronizationConfig> HealthSynchronizationConfig;
    std::shared_ptr<matchnet::match::SpawnConfig> SpawnConfig;
    std::shared_ptr<matchnet::match::AIConfig> AiConfig;
    // Point types are unique in the list.
    std::vector<PointInfo> _PointsValuesDictionary;
    matchnet::match::AchievementProcessorsConfigsLibrary::ConfigList _AchievementProcessorConfigs;

    // A fresh dictionary on every read, so a caller's changes never reach the set. A repeated point
    // type throws (std::invalid_argument).
    std::shared_ptr<matchnet::match::PointsValuesConfig> PointsValuesConfig() const;
    // The feat-detector configs themselves are shared with the set.
    std::shared_ptr<matchnet::match::AchievementProcessorsConfigsLibrary>
    AchievementProcessorsConfigsLibrary() const;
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
