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

namespace fox::protocol {

// A unit's progress towards its kill achievements; the owner sets each part.
class AchievementsProgressState {
public:
    explicit AchievementsProgressState(std::shared_ptr<IdIntData> unitId) : UnitId(std::move(unitId)) {}

    std::shared_ptr<IdIntData> UnitId;
    std::shared_ptr<fox::protocol::KillSeriesAchievementData> KillSeriesAchievementData;
    std::shared_ptr<fox::protocol::RevengeAchievementData> RevengeAchievementData;
    std::shared_ptr<fox::protocol::BullyAchievementData> BullyAchievementData;
    std::shared_ptr<KillInRowAchievementData> KillInRowAchievementsData;
    std::shared_ptr<fox::protocol::StyleAchievementData> StyleAchievementData;
    std::shared_ptr<fox::protocol::AssistAchievementData> AssistAchievementData;
    std::shared_ptr<AchievementTeamData> TeamData;

    // Resets the kill series, the kills in a row and the assists; the rest stays. The three must be set
    // (rt::NullReferenceException otherwise).
    void OnDead();
};

}  // namespace fox::protocol
