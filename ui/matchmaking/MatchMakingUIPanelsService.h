#pragma once

#include "core/contexts/MatchMakingContext.h"
#include "ui/panels/UiPanelsService.h"

namespace fox::ui {

// Searching: the teams, the search timer and a tip.
class MatchMakingSearchingState : public UIState {
    FOX_CLASS(MatchMakingSearchingState, "UI.MatchMakingSearchingState", UIState)
public:
    MatchMakingSearchingState();
};

// The match is found and the battle scene loads.
class MatchMakingLoadingGameState : public UIState {
    FOX_CLASS(MatchMakingLoadingGameState, "UI.MatchMakingLoadingGameState", UIState)
public:
    MatchMakingLoadingGameState();
};

// The matchmaking scene's panels service.
class MatchMakingUIPanelsService final : public UiPanelsService<core::MatchMakingContext> {
    FOX_CLASS(MatchMakingUIPanelsService, "UI.MatchMakingUIPanelsService",
              UiPanelsService<core::MatchMakingContext>)

public:
    bool NeedToChangeSceneObjectActivity() const override { return false; }
    std::vector<const rt::Type*> IgnoreAll() const override { return {}; }
    // Made anew on every read.
    std::vector<std::shared_ptr<UIState>> States() const override;
};

}  // namespace fox::ui
