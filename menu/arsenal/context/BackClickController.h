#pragma once

#include <functional>
#include <memory>

#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// What the back button does in the menu's current state: back to the previous state (and then the
// owner's update), nothing while the HUD is customised, back alone in the reward choice, a request to
// quit in the main menu.
class BackClickController {
public:
    using UpdateAction = std::function<void(const ui::BackClickSignal&)>;

    BackClickController(std::shared_ptr<core::SignalBus> signalBus,
                        std::shared_ptr<core::ILocalization> localization,
                        std::shared_ptr<ui::MainMenuUiPanelsService> uiService, UpdateAction updateAction);

    void OnBackClick(const ui::BackClickSignal& signal);

private:
    void FireTryQuit();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    UpdateAction _UpdateAction;
};

}  // namespace fox::menu
