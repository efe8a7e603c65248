/*
 * Builds the item node controllers found under the HUD, works out which equipped weapon belongs to
 * each half of the switcher, and handles a switch in two steps. A tap only fires a request for the
 * other weapon; the switcher value flips when the permission signal comes back, and the next tap's
 * target is derived from that value. Refresh and disposal are passed on to the node controllers.
 */
#include "battle/aim/selection/WeaponSelectionUIController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::battle::aim {

namespace {

bool Contains(const std::vector<std::string>& groups, const char* name) {
    return std::find(groups.begin(), groups.end(), name) != groups.end();
}

}  // namespace

WeaponSelectionUIController::WeaponSelectionUIController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::SignalBus> bus, core::ViewsContainer* hud, core::SettingsGameService& settings)
    : DataGroupController(data, std::move(logger)), _SignalBus(std::move(bus)) {
    if (hud) {
        if (auto* switcher = hud->gameObject()->GetComponentInChildren<ui::WeaponSwitcherView>(true))
            WeaponSwitcherDriver = engine::Ref<ui::UIDampingInterpolatorDriver>(
                switcher->gameObject()->GetComponentInChildren<ui::UIDampingInterpolatorDriver>(true));
        auto selection = settings.GetSettings<SelectionItemUISettings>();
        // One entry is pushed per setup view, null for an unknown kind, so indices follow the
        // order of the views found. This is why the loops below test each entry.
        for (ui::NodeSetupView* setup : hud->gameObject()->GetComponentsInChildren<ui::NodeSetupView>(true)) {
            ItemWidgetNode node{setup, setup->gameObject()->GetComponentInChildren<ui::ItemWidgetView>(true)};
            // A substring match with "Weapon" tried first: an item type containing both words gets
            // the gun controller.
            if (setup->ItemType.find("Weapon") != std::string::npos)
                groupControllers_.push_back(std::make_shared<GunBattleItemWidgetController>(
                    data, _Logger, _SignalBus, node, selection));
            else if (setup->ItemType.find("Consumable") != std::string::npos)
                groupControllers_.push_back(
                    std::make_shared<ConsumableBattleItemWidgetController>(data, _Logger, _SignalBus, node));
            else
                groupControllers_.push_back(nullptr);
        }
    }
    const auto weapons = CurrentEquipmentWeapons(*Data);
    // The map stores positions in the full weapon list, skipped entries included. With weapons in
    // the groups Additional, Primary, Secondary the result is {0: 1, 1: 2}. If two weapons share a
    // group, the later one wins.
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const auto& groups = weapons[i].Groups;
        // The pistol has its own button: it never takes a slot of the pair.
        if (Contains(groups, "Additional")) continue;
        if (Contains(groups, "Primary")) _WeaponSwitchMap[PrimaryKey] = static_cast<std::int32_t>(i);
        if (Contains(groups, "Secondary")) _WeaponSwitchMap[SecondaryKey] = static_cast<std::int32_t>(i);
    }
}

void WeaponSelectionUIController::UpdateController() {
    for (const auto& node : groupControllers_)
        if (node) node->UpdateController();
}

void WeaponSelectionUIController::OnWeaponSelected(
    const std::shared_ptr<matchnet::protocol::ItemActivationIntentSignal>& signal) {
    if (!signal) return;
    // A tap always asks for the other weapon than the one the switcher shows.
    const std::int32_t key = switcherValue_ == 0.0f ? SecondaryKey : PrimaryKey;
    // With the switcher at 0 the key is 1, which in the example above requests weapon index 2. The
    // value is not changed here, so a second tap before the permission asks for the same weapon.
    auto target = _WeaponSwitchMap.find(key);
    if (target == _WeaponSwitchMap.end()) {
        _Logger->LogWarning("No weapon for the " + std::string(key == PrimaryKey ? "primary" : "secondary") +
                            " slot in the selected equipment: the tap switches nothing");
        return;
    }
    _SignalBus->FireSignal(
        std::make_shared<weapons::SwitchWeaponSignal>(signal->Group, target->second, signal->Data));
}

void WeaponSelectionUIController::OnWeaponSwitchAllowed(
    const std::shared_ptr<weapons::SwitchWeaponAllowed>&) {
    // Only the exact values 0 and 1 are stored, which keeps the equality tests with 0 reliable.
    // The flip precedes UpdateController, so the nodes refresh after the new state is set.
    switcherValue_ = switcherValue_ == 0.0f ? 1.0f : 0.0f;
    if (WeaponSwitcherDriver) WeaponSwitcherDriver->SetTargetFraction(switcherValue_);
    UpdateController();
}

void WeaponSelectionUIController::Dispose() {
    for (const auto& node : groupControllers_)
        if (node) node->Dispose();
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::WeaponSelectionUIController)
