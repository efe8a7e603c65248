#pragma once

#include <memory>
#include <vector>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The twelve equipment state controllers of the arsenal, in the listener roster's order: each screen's
// processor for its bottom and top buttons, with its UI state and triggers.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeEquipmentStateDataControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler,
    const std::shared_ptr<core::ILocalization>& localization, const std::shared_ptr<IAPService>& iapService,
    const std::shared_ptr<ArsenalPreviewSettings>& previewSettings);

}  // namespace fox::menu
