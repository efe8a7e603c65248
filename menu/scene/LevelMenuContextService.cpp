/*
 * Forwards back clicks, level-ups and experience changes to two controllers, one for the level-up
 * panel and one for the lobby panel. The handlers hold no logic of their own; they pass the signal
 * to the controllers in _SignalListeners. Load builds and updates the controllers, and Unload
 * disposes of them.
 */
#include "menu/scene/LevelMenuContextService.h"

#include "menu/goals/ExperienceSignals.h"
#include "menu/scene/ProfileControllers.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"

namespace fox::menu {

LevelMenuContextService::~LevelMenuContextService() = default;

void LevelMenuContextService::Load() {
    if (_SignalBus) {
        _SignalBus->Subscribe<ui::BackClickSignal>(
            [this](const ui::BackClickSignal& s) { _SignalListeners.SendSignalToControllers(s); }, this);
        _SignalBus->Subscribe<LevelUpSignal>(
            [this](const LevelUpSignal& s) { _SignalListeners.SendSignalToControllers(s); }, this);
        _SignalBus->Subscribe<UpdateExpSignal>(
            [this](const UpdateExpSignal& s) { _SignalListeners.SendSignalToControllers(s); }, this);
    }
    // Clearing the list first keeps a repeated Load from leaving two of each controller.
    _SignalListeners.DisposeAll();
    _SignalListeners.Add<LevelUpPanelController>(
        _CoreContext, _SignalBus, _ResourceLoaderService,
        _UiService ? _UiService->GetPanel<ui::LevelUpPanel>() : nullptr);
    _SignalListeners.Add<CurrentLevelController>(
        _CoreContext, _SignalBus, _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr);
    // Comes after both are added, so each is updated once without waiting for a signal.
    _SignalListeners.UpdateAll();
}

void LevelMenuContextService::Unload() {
    _SignalListeners.DisposeAll();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LevelMenuContextService)
