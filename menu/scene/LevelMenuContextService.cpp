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
            [this](const ui::BackClickSignal& s) { SendSignalToControllers(s); }, this);
        _SignalBus->Subscribe<LevelUpSignal>([this](const LevelUpSignal& s) { SendSignalToControllers(s); },
                                             this);
        _SignalBus->Subscribe<UpdateExpSignal>(
            [this](const UpdateExpSignal& s) { SendSignalToControllers(s); }, this);
    }
    _SignalListeners.clear();
    _SignalListeners.push_back(std::make_unique<LevelUpPanelController>(
        _CoreContext, _SignalBus, _ResourceLoaderService,
        _UiService ? _UiService->GetPanel<ui::LevelUpPanel>() : nullptr));
    _SignalListeners.push_back(std::make_unique<CurrentLevelController>(
        _CoreContext, _SignalBus, _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr));
    for (const auto& controller : _SignalListeners) controller->Update();
}

void LevelMenuContextService::Unload() {
    for (const auto& controller : _SignalListeners) controller->Dispose();
    _SignalListeners.clear();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LevelMenuContextService)
