/*
 * Turns a card's or slot's display case into calls on its views. The contract strategies switch
 * the card object on or off, and those that show it hand State() to the view through the base
 * method. Slot strategies differ only in ShowState(), so one shared method draws them all.
 */
#include "menu/goals/ContractShowStrategies.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "menu/goals/ContractViews.h"

namespace fox::menu {

std::string ContractStateName(ContractState state) {
    static constexpr std::array<const char*, 4> kNames{"Available", "Buy", "Ready", "Active"};
    // Names are indexed by enum value, so their order must match the enum. A negative value wraps
    // to a huge index and, like 4, fails the bound check and comes back as digits.
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<std::int32_t>(state));
}

std::string ContractSlotShowStateName(ContractSlotShowState state) {
    static constexpr std::array<const char*, 7> kNames{"NotAvailable", "Buy", "Empty",    "Active",
                                                       "Ready",        "Ads", "LockedAds"};
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<std::int32_t>(state));
}

void ContractShowStrategyBase::ShowContract(ContractView& view) const {
    view.SetState(State());
}

void SelectedContractStrategy::ShowContract(ContractView& view) const {
    view.gameObject()->SetActive(true);
    ContractShowStrategyBase::ShowContract(view);
    view.SetSelection(true);
}

void AvailableContractStrategy::ShowContract(ContractView& view) const {
    // Undoes the hiding done by ActiveContractStrategy.
    view.gameObject()->SetActive(true);
    ContractShowStrategyBase::ShowContract(view);
    view.SetSelection(false);
}

void ActiveContractStrategy::ShowContract(ContractView& view) const {
    view.gameObject()->SetActive(false);
}

void ReadyContractStrategy::ShowContract(ContractView& view) const {
    // Each call moves the card to the end, so several ready cards stand in the order they were
    // shown.
    view.transform()->SetAsLastSibling();
    view.gameObject()->SetActive(true);
    view.SetSelection(false);
    ContractShowStrategyBase::ShowContract(view);
}

void ContractSlotShowStrategyBase::ShowContract(ContractSlotView& view, ContractWidgetView* widget) const {
    view.SetSelection(false);
    view.SetState(ShowState());
    if (widget) widget->SetState(ShowState());
}

}  // namespace fox::menu
