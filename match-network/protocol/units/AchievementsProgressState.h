#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/units/AchievementTeamData.h"
#include "match-network/protocol/units/AssistAchievementData.h"
#include "match-network/protocol/units/BullyAchievementData.h"
#include "match-network/protocol/units/KillInRowAchievementData.h"
#include "match-network/protocol/units/KillSeriesAchievementData.h"
#include "match-network/protocol/units/RevengeAchievementData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/StyleAchievementData.h"

namespace fox::matchnet::protocol {

// A unit's progress towards its kill achievements; the owner sets each part.
class AchievementsProgressState {
public:
    explicit AchievementsProgressState(std::shared_ptr<shared::protocol::IdIntData> unitId)
        : UnitId(std::move(unitId)) {}

    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    std::shared_ptr<fox::matchnet::protocol::KillSeriesAchievementData> KillSeriesAchievementData;
    std::shared_ptr<fox::matchnet::protocol::RevengeAchievementData> RevengeAchievementData;
    std::shared_ptr<fox::matchnet::protocol::BullyAchievementData> BullyAchievementData;
    std::shared_ptr<KillInRowAchievementData> KillInRowAchievementsData;
    std::shared_ptr<fox::shared::protocol::StyleAchievementData> StyleAchievementData;
    std::shared_ptr<fox::matchnet::protocol::AssistAchievementData> AssistAchievementData;
    std::shared_ptr<AchievementTeamData> TeamData;

    // Resets the kill series, the kills in a row and the assists; the rest stays. The three must be set
    // (rt::NullReferenceException otherwise).
    void OnDead();
};

}  // namespace fox::matchnet::protocol
