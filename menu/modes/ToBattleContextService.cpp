/*
 * Once loaded, turns each go-ahead signal from the mode selection into a request for the
 * matchmaking scene, dropped after its log line when the scene manager is gone.
 */
#include "menu/modes/ToBattleContextService.h"

#include "core/logging/ConsoleLog.h"
#include "menu/modes/GameModeSignals.h"

namespace fox::menu {

void ToBattleContextService::Load() {
    if (!_SignalBus) return;
    _SignalBus->Subscribe<ToBattleWithModSignal>(
        [this](const ToBattleWithModSignal&) {
            core::ConsoleLog::Log("Start loading MM.");
            if (auto scenes = _SceneManager.lock()) scenes->LoadScene(core::SceneType::Matchmaking);
        },
        this);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ToBattleContextService)
