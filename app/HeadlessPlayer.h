#pragma once

#include <memory>

#include "battle/match-flow/end/EndGameSignals.h"
#include "battle/match-flow/end/EndGameUiStates.h"
#include "battle/match-flow/ui/GameUiService.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"

namespace fox::app {

// What --play does in place of a player: from the menu it searches for a match (again after each
// battle), and on each end-of-match screen it presses Next after a pause, so that the client
// leaves the battle and comes back to the menu.
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(double nextPause = 3.0) : _NextPause(nextPause) {}

    // Once a frame, with the seconds since the run began.
    void Update(double now) {
        auto root = core::ContainerHolder::Container();
        if (!root) return;
        SearchFromMenu(*root);
        PressNext(*root, now);
    }

private:
    void SearchFromMenu(core::Container& root) {
        if (!root.IsRegistred<core::SceneManagerService>()) return;
        auto scenes = root.Resolve<core::SceneManagerService>();
        if (!scenes) return;
        if (scenes->CurrentSceneType() != core::SceneType::Menu) {
            _Searching = false;
            return;
        }
        if (_Searching || scenes->IsLoading() || scenes->IsUnloading()) return;
        _Searching = true;
        scenes->LoadScene(core::SceneType::Matchmaking);
    }

    void PressNext(core::Container& root, double now) {
        std::shared_ptr<battle::GameUiService> ui;
        std::shared_ptr<core::SignalBus> bus;
        if (root.IsRegistred<core::GameContainer>())
            if (auto game = root.Resolve<core::GameContainer>(); game && game->IsRegistred<battle::GameUiService>()) {
                ui = game->Resolve<battle::GameUiService>();
                bus = game->Resolve<core::SignalBus>();
            }
        const auto state = ui ? ui->CurrentState() : nullptr;
        if (!bus || !dynamic_cast<const battle::EndGameUIState*>(state.get())) {
            _Screen.reset();
            return;
        }
        // Each switch makes a new state object: a new screen starts the pause again.
        if (state != _Screen.lock()) {
            _Screen = state;
            _ShownAt = now;
            return;
        }
        if (now - _ShownAt < _NextPause) return;
        _ShownAt = now;
        bus->FireSignal(battle::NextClickSignal{});
    }

    double _NextPause;
    bool _Searching = false;
    std::weak_ptr<battle::GameUiState> _Screen;
    double _ShownAt = 0;
};

}  // namespace fox::app
