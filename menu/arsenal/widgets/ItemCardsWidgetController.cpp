/*
 * Fills the card-progress panel of the item card and builds the four controllers that draw into
 * it. They share one class and differ in two functions: one picks the shown item out of the client
 * data, the other tells whether cards still count for it. Each member is also bound to its own UI
 * state type and list of signal types. A redraw reads the item and its card stack afresh from the
 * client data, so no result is kept here between redraws.
 */
#include "menu/arsenal/widgets/ItemCardsWidgetController.h"

#include "battle/common/signals/SmallViewSignals.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

// With no item the method returns before touching the view, so the panel keeps what it last
// showed.
void ItemCardsWidgetController::UpdateController() {
    auto item = Item();
    if (!item) return;
    // The conditional yields a temporary, and binding it to a const reference extends its life to
    // the end of the method.
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    // The card stack is found through the item's definition id. Without an inventory or a
    // DefIdData the search is skipped and a null card item is passed on.
    auto defId = item->GetData<shared::protocol::DefIdData>();
    auto cardItem = inventory && defId ? matchnet::protocol::InventoryUtils::GetCardItemForItem(
                                             *inventory, defId->Id.ValueOr(std::string()))
                                       : nullptr;
    // The call takes these two strings besides the view; nothing here reads them afterwards.
    std::string current, needed;
    ui::ViewExtensions::ProcessCardsProgress(ViewsContainer.get(), *item, cardItem.get(),
                                             ClientDefinitionsLookup(ClientData), IsLocked(), IsActive(),
                                             current, needed);
}

namespace {

// This picker and the two below return null when their context record is absent. UpdateController
// then stops early and IsLocked() reports false.
std::shared_ptr<shared::protocol::Item> CardsPreviewedItem(const matchnet::ClientContextDataGroup& data) {
    return data.PreviewedItemData ? data.PreviewedItemData->Item : nullptr;
}
std::shared_ptr<shared::protocol::Item> CardsSelectedUpgrade(const matchnet::ClientContextDataGroup& data) {
    return data.SelectedUpgradeData ? data.SelectedUpgradeData->Item : nullptr;
}
std::shared_ptr<shared::protocol::Item> CardsPreviewedBodyPart(const matchnet::ClientContextDataGroup& data) {
    return data.PreviewedBodyPartData ? data.PreviewedBodyPartData->Item : nullptr;
}
bool CardsAlwaysActive(const matchnet::ClientContextDataGroup&) {
    return true;
}
// Used for the consumable, so of the two flags handed to the progress drawing only IsLocked() can
// vary there.
bool CardsNeverActive(const matchnet::ClientContextDataGroup&) {
    return false;
}

// The upgrade counts its cards until it is unlocked for the previewed weapon.
bool UpgradeCardsActive(const matchnet::ClientContextDataGroup& data) {
    // The answer belongs to the pair of upgrade and weapon, so it can change when either selection
    // changes. Either pointer may be null here.
    return !IsUpgradeUnlockedFor(CardsSelectedUpgrade(data).get(), CardsPreviewedItem(data).get());
}

// State and signals are fixed at compile time, while the two functions are chosen at run time. The
// arguments are forwarded in the order of the controller's constructor, so a change of that order
// has to be repeated here.
template <class TState, class... TSignals>
std::unique_ptr<core::SignalListenerController> CardsMember(
    const char* name, ItemCardsWidgetController::ItemGetter item,
    ItemCardsWidgetController::ActiveGetter active, const std::shared_ptr<core::Context>& context,
    const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* progressView,
    const std::shared_ptr<core::ILocalization>& localization) {
    return MakeWidgetMember<ItemWidgetMember<ItemCardsWidgetController, TState>, TSignals...>(
        name, std::move(item), std::move(active), context, signalBus, stateHandler, progressView,
        localization);
}

}  // namespace

std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemCardsWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* progressView,
    const std::shared_ptr<core::ILocalization>& localization) {
    using shared::ChangeItemCountSharedLogicSignal;
    using shared::EquipItemSharedLogicSignal;
    using shared::UnlockItemSharedLogicSignal;
    using shared::UnlockUpgradeSharedLogicSignal;
    using shared::UpgradeItemLevelSharedLogicSignal;
    using ui::BackClickSignal;
    using ui::ConsumableClickSignal;
    using ui::ToUnitConstructionSignal;
    using ui::UpgradeClickSignal;
    using ui::UpgradeItemPreviewClickSignal;
    using ui::WeaponClickSignal;
    using UpgradesSlotClickSignal = battle::movement::UpgradesSlotClickSignal;
    // The order of the push_back calls is the roster order promised in the header.
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(CardsMember<ui::WeaponSelectionUIState, WeaponClickSignal,
                              UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal,
                              ChangeItemCountSharedLogicSignal, BackClickSignal, UnlockItemSharedLogicSignal>(
        "WeaponCardsWidgetController", CardsPreviewedItem, CardsAlwaysActive, context, signalBus,
        stateHandler, progressView, localization));
    // UnlockUpgradeSharedLogicSignal belongs in this list because an unlock changes the result of
    // UpgradeCardsActive.
    out.push_back(CardsMember<ui::UpgradeSelectionUIState, EquipItemSharedLogicSignal,
                              UpgradesSlotClickSignal, UpgradeClickSignal, UnlockUpgradeSharedLogicSignal,
                              ChangeItemCountSharedLogicSignal, UnlockItemSharedLogicSignal>(
        "UpgradeCardsWidgetController", CardsSelectedUpgrade, UpgradeCardsActive, context, signalBus,
        stateHandler, progressView, localization));
    // The only member without ChangeItemCountSharedLogicSignal in its list.
    out.push_back(
        CardsMember<ui::ConsumableSelectionUIState, ConsumableClickSignal, UnlockItemSharedLogicSignal>(
            "ConsumableCardsWidgetController", CardsPreviewedItem, CardsNeverActive, context, signalBus,
            stateHandler, progressView, localization));
    // Reads PreviewedBodyPartData, a different record from the weapon member's, so previewing a
    // weapon does not change the item shown here.
    out.push_back(
        CardsMember<ui::UnitConstructionUIState, BodyPartClickSignal, BodyPartSlotClickSignal,
                    UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal,
                    ChangeItemCountSharedLogicSignal, ToUnitConstructionSignal, UnlockItemSharedLogicSignal>(
            "BodyPartCardsWidgetController", CardsPreviewedBodyPart, CardsAlwaysActive, context, signalBus,
            stateHandler, progressView, localization));
    return out;
}

}  // namespace fox::menu
