/*
 * Defines the two matchmaking screen states by the panel types they list, and hands them to the
 * panels service.
 */
#include "ui/matchmaking/MatchMakingUIPanelsService.h"

#include "ui/matchmaking/MatchMakingPanels.h"

namespace fox::ui {

// MatchMakingPanel is listed by both states; the search and tip panels belong to searching alone.
MatchMakingSearchingState::MatchMakingSearchingState()
    : UIState({&rt::TypeOf<MatchMakingPanel>(), &rt::TypeOf<MatchMakingSearchPanel>(),
               &rt::TypeOf<MatchMakingTipPanel>()}) {}

MatchMakingLoadingGameState::MatchMakingLoadingGameState()
    : UIState({&rt::TypeOf<MatchMakingPanel>(), &rt::TypeOf<MatchMakingLoadingPanel>()}) {}

std::vector<std::shared_ptr<UIState>> MatchMakingUIPanelsService::States() const {
    // Callers get separate state objects from each call.
    return {std::make_shared<MatchMakingSearchingState>(), std::make_shared<MatchMakingLoadingGameState>()};
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MatchMakingLoadingGameState)
FOX_TYPE(fox::ui::MatchMakingSearchingState)
FOX_TYPE(fox::ui::MatchMakingUIPanelsService)
