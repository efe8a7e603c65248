#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/localization/ILocalization.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle {

// The MVP screen: the mode's title and the three best-rated players.
class MvpGameContextService final : public core::GameContextService {
    FOX_CLASS(MvpGameContextService, "Gameplay.EndGame.MvpGameContextService", core::GameContextService)
    FOX_DEPENDENCIES(MvpGameContextService, FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_Localization))

public:
    MvpGameContextService();

    // The rating's side of the screen: how many players are rated, and showing the first `count`
    // of them in list order on the panel's user widgets.
    struct Ratings {
        std::function<std::size_t()> Count;
        std::function<void(std::size_t count)> ShowFirst;
    };
    void UseRatings(Ratings ratings) { _RatingsController = std::move(ratings); }

    void Load() override;
    // The screen's panel; none when the battle interface has no MVP panel.
    MvpPanel* Panel() const { return _MvpPanel.get(); }

private:
    void OnEndGame();

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<core::ILocalization> _Localization;
    engine::Ref<MvpPanel> _MvpPanel;
    engine::Ref<WinLoseRuntimeLocalizationTextView> _TextPanel;
    Ratings _RatingsController;
    std::map<int, std::string> _TextMap;
};

// The rewarding screen's Next button becomes the claim button.
class EndGameButtonsStateService final : public core::GameContextService {
    FOX_CLASS(EndGameButtonsStateService, "Gameplay.EndGame.EndGameButtonsStateService",
              core::GameContextService)
    FOX_DEPENDENCIES(EndGameButtonsStateService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_Localization))

public:
    void Load() override;

private:
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::ILocalization> _Localization;
};

}  // namespace fox::battle
