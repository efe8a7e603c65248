#pragma once

#include <memory>
#include <vector>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "menu/arsenal/widgets/ItemButtonViewController.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// What every item button controller of the roster is given: the bottom members draw into the equip
// button view, the top ones into the upgrade button view.
struct ItemButtonInputs {
    std::shared_ptr<core::Context> Context;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<ui::MainMenuUiPanelsService> StateHandler;
    core::ViewsContainer* EquipButtonView = nullptr;
    core::ViewsContainer* UpgradeButtonView = nullptr;
    std::shared_ptr<core::ILocalization> Localization;
};

// The button tables of the families, by state type (caption key, palette prefix, shown).
const std::vector<ItemButtonRow>& EquipBottomButtonRows();
const std::vector<ItemButtonRow>& ConsumableBottomButtonRows();
const std::vector<ItemButtonRow>& UpgradeBottomButtonRows();
const std::vector<ItemButtonRow>& UpgradeLevelTopButtonRows();
const std::vector<ItemButtonRow>& ConsumableTopButtonRows();
const std::vector<ItemButtonRow>& UpgradeTopButtonRows();

// The selection screens' bottom buttons, then their top buttons, in roster order (weapon, upgrade,
// consumable, body part each).
std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemButtonViewControllers(
    const ItemButtonInputs& inputs);
// The upgrade process's bottom buttons, then its top buttons (weapon, body part each).
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessButtonViewControllers(
    const ItemButtonInputs& inputs);

}  // namespace fox::menu
