#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/views/ExperienceRewardView.h"

namespace fox::battle::rewards {

// The league part of the rewarding screen: the league and score before the match, the score gained
// and the bars toward the next league. The battle's start-up list does not load it.
class LeaguesUIGameContextService final : public core::GameContextService {
    FOX_CLASS(LeaguesUIGameContextService, "GamePlay.Leagues.LeaguesUIGameContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(LeaguesUIGameContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_SharedLogic))
public:
    static constexpr float kProgressDuration = 0.2f;

    void Load() override;

    // The league definitions in ascending order; the rules' own when none are given.
    std::vector<std::shared_ptr<shared::LeagueDef>> _LeagueDefs;

    std::int32_t InitialScores() const { return _InitialScores; }
    std::int32_t ResultScores() const { return _ResultScores; }
    const std::shared_ptr<shared::LeagueDef>& TargetLeagueDef() const { return _TargetLeagueDef; }

private:
    void OnLeagueScoresUpdated();
    void OnEndGame();

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<shared::LeagueModule> _LeagueModule;
    engine::Ref<RewardingPanel> _RewardingPanel;
    engine::Ref<ui::ExperienceRewardView> _ExperienceView;
    std::int32_t _InitialScores = 0;
    std::int32_t _ResultScores = 0;
    std::shared_ptr<shared::LeagueDef> _InitialLeagueDef;
    std::shared_ptr<shared::LeagueDef> _TargetLeagueDef;
};

}  // namespace fox::battle::rewards
