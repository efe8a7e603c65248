#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/SignalListenerController.h"
#include "core/localization/ILocalization.h"
#include "core/logging/ILogger.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/items/ItemStatSettings.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

using ArsenalListeners = std::vector<std::unique_ptr<core::SignalListenerController>>;

// Everything the arsenal's listeners are made from: the service's inputs and the panels' views.
struct ArsenalRosterInputs {
    std::shared_ptr<core::Context> Context;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<ui::MainMenuUiPanelsService> UiService;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoader;
    std::shared_ptr<core::ILocalization> Localization;
    std::shared_ptr<core::ILogger> Logger;
    std::shared_ptr<core::SettingsGameService> Settings;
    std::shared_ptr<IAPService> IapService;
    std::shared_ptr<ArsenalPreviewSettings> PreviewSettings;
    std::shared_ptr<matchnet::ItemStatSettings> StatSettings;
    std::shared_ptr<ui::GlobalNotification::ItemWidgetPoolService> WidgetPoolService;
    std::vector<std::shared_ptr<shared::AbilityDef>> AbilityDefs;
};

// One row of the roster: the positions it fills (from 1), the family and its members in order.
struct ArsenalRosterRow {
    int First = 0;
    int Last = 0;
    std::string Family;
    std::vector<std::string> Members;
    std::function<ArsenalListeners(const ArsenalRosterInputs&)> Make;
};

// The arsenal's listeners in the order every forwarded signal reaches them: the equipment state
// controllers evaluate an item before the widgets and buttons draw it.
const std::vector<ArsenalRosterRow>& ArsenalRoster();

// Makes the whole roster; a row that makes other than its positions' count is a fault of the table.
ArsenalListeners MakeArsenalListeners(const ArsenalRosterInputs& in,
                                      std::vector<std::string>* names = nullptr);

}  // namespace fox::menu
