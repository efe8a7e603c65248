/*
 * Connects the signal bus to the leagues controllers: Load subscribes to two signals and builds
 * two controllers, and each signal received is passed on to them. The handlers go through the list
 * when a signal comes, so they reach whichever controllers it holds then. Unload disposes the
 * controllers.
 */
#include "menu/goals/LeaguesMenuContextService.h"

#include "menu/goals/LeaguesPanelController.h"
#include "menu/scene/ProfileControllers.h"
#include "menu/scene/ProfileSignals.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/PanelClasses.h"

namespace fox::menu {

LeaguesMenuContextService::~LeaguesMenuContextService() = default;

void LeaguesMenuContextService::Load() {
    if (_SignalBus) {
        _SignalBus->Subscribe<ui::BackClickSignal>(
            [this](const ui::BackClickSignal& s) { _SignalListeners.SendSignalToControllers(s); }, this);
        _SignalBus->Subscribe<OpenLeaguesPanelSignal>(
            [this](const OpenLeaguesPanelSignal& s) {
                // The state is set first, so the controllers get the signal after the leagues
                // screen was asked for.
                if (_UiService) _UiService->SetStateGeneric<ui::LeaguesState>();
                _SignalListeners.SendSignalToControllers(s);
            },
            this);
    }
    // Drops the controllers of an earlier Load, so that loading again does not leave two of each.
    _SignalListeners.DisposeAll();
    _SignalListeners.Add<LeaguesPanelController>(
        _CoreContext, _SignalBus, _ResourceLoaderService,
        _UiService ? _UiService->GetPanel<ui::LeaguesPanel>() : nullptr);
    _SignalListeners.Add<LeaguesButtonController>(
        _CoreContext, _SignalBus, _UiService ? _UiService->GetPanel<ui::LeaguesButtonPanel>() : nullptr);
    _SignalListeners.UpdateAll();
}

void LeaguesMenuContextService::Unload() {
    _SignalListeners.DisposeAll();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LeaguesMenuContextService)
