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
            [this](const ui::BackClickSignal& s) { SendSignalToControllers(s); }, this);
        _SignalBus->Subscribe<OpenLeaguesPanelSignal>(
            [this](const OpenLeaguesPanelSignal& s) {
                if (_UiService) _UiService->SetStateGeneric<ui::LeaguesState>();
                SendSignalToControllers(s);
            },
            this);
    }
    _SignalListeners.clear();
    _SignalListeners.push_back(std::make_unique<LeaguesPanelController>(
        _CoreContext, _SignalBus, _ResourceLoaderService,
        _UiService ? _UiService->GetPanel<ui::LeaguesPanel>() : nullptr));
    _SignalListeners.push_back(std::make_unique<LeaguesButtonController>(
        _CoreContext, _SignalBus, _UiService ? _UiService->GetPanel<ui::LeaguesButtonPanel>() : nullptr));
    for (const auto& controller : _SignalListeners) controller->Update();
}

void LeaguesMenuContextService::Unload() {
    for (const auto& controller : _SignalListeners) controller->Dispose();
    _SignalListeners.clear();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LeaguesMenuContextService)
