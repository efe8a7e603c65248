/*
 * Plays the part of the user by firing the signals for the battle and Next buttons. Each update
 * fetches the root container anew and runs both halves: one acts in the menu scene, the other
 * while a battle container exists and an end screen is up. Between frames only the search flag,
 * the last end screen and its time are kept.
 */
#include "battle/match-flow/end/HeadlessPlayer.h"

#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/GameUiStates.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "ui/signals/ClickSignals.h"

namespace fox::battle {

void HeadlessPlayer::Update(double now) {
    auto root = core::ContainerHolder::Container();
    if (!root) return;
    SearchFromMenu(*root);
    PressNext(*root, now);
}

void HeadlessPlayer::SearchFromMenu(core::Container& root) {
    if (!root.IsRegistred<core::SceneManagerService>()) return;
    auto scenes = root.Resolve<core::SceneManagerService>();
    if (!scenes) return;
    // Any other scene re-arms the search, so the next return to the menu fires it again; while the
    // menu stays current the flag holds it to one signal.
    if (scenes->CurrentSceneType() != core::SceneType::Menu) {
        searching_ = false;
        return;
    }
    if (searching_ || scenes->IsLoading() || scenes->IsUnloading()) return;
    if (!root.IsRegistred<core::SignalBus>()) return;
    auto bus = root.Resolve<core::SignalBus>();
    if (!bus) return;
    searching_ = true;
    // As the lobby's battle button does: the menu's mode selection sends it on to matchmaking.
    bus->FireSignal(ui::ToBattleSignal{});
}

void HeadlessPlayer::PressNext(core::Container& root, double now) {
    std::shared_ptr<GameUiService> ui;
    std::shared_ptr<core::SignalBus> bus;
    if (root.IsRegistred<core::GameContainer>())
        if (auto game = root.Resolve<core::GameContainer>(); game && game->IsRegistred<GameUiService>()) {
            ui = game->Resolve<GameUiService>();
            bus = game->Resolve<core::SignalBus>();
        }
    const auto state = ui ? ui->CurrentState() : nullptr;
    if (!bus || !dynamic_cast<const EndGameUIState*>(state.get())) {
        _Screen.reset();
        return;
    }
    // Each switch makes a new state object: a new screen starts the pause again.
    if (state != _Screen.lock()) {
        _Screen = state;
        shownAt_ = now;
        return;
    }
    // With the default pause of 3 s, a screen first seen at 40.0 gets its Next at the first update
    // from 43.0 on, and another 3 s later if it is still up.
    if (now - shownAt_ < nextPause_) return;
    shownAt_ = now;
    bus->FireSignal(NextClickSignal{});
}

}  // namespace fox::battle
