/*
 * Draws the previewed item's row of upgrade slots and turns taps on them into signals.
 * UpdateController builds the slot progression from the item's definitions, takes the slot states
 * for its current level and passes one to each slot widget through a node kept per widget. The
 * node's processor, ItemSlotWidgetProcessor, then fills the widget and binds its button again.
 * Drawing reads the shared client data (previewed item, selected slot, selected upgrade,
 * inventory), while hiding is mostly left to callbacks on leaving a UI state.
 */
#include "menu/arsenal/widgets/ItemSlotsController.h"

#include <algorithm>
#include <utility>

#include "battle/common/signals/SmallViewSignals.h"
#include "core/helpers/Utils.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "runtime/Format.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemSlotDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

using shared::protocol::SlotGroupType;
using SlotClickSignal = battle::movement::UpgradesSlotClickSignal;

// The entry before the last of the item's group path ("Primary" of "Weapon/Ranged/Primary/Rifle").
std::string SlotRowGroupSlot(const shared::protocol::Item* item) {
    auto group = ItemDefinition<shared::ItemGroupDef>(item);
    if (!group) return {};
    const auto& groups = group->GroupArray();
    // The size check comes first because the size is unsigned: with one entry, size() - 2 would
    // wrap to a huge index. A shorter path gives an empty string.
    return groups.size() >= 2 ? groups[groups.size() - 2] : std::string();
}

std::string SlotRowItemName(const shared::protocol::Item* item) {
    auto name = ItemDefinition<shared::ItemNameDef>(item);
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

}  // namespace

ItemSlotWidgetProcessor::ItemPtr ItemSlotWidgetProcessor::InstalledUpgrade(
    const SlotProcessorData& datum) const {
    const auto& equip = datum.ItemEquip;
    if (!equip || equip->EquippedSlots.IsNull()) return nullptr;
    const auto& slots = *equip->EquippedSlots;
    // Two lookups lead to the item: the slot group's integer value finds the installed record,
    // then that record's Id finds the item in the inventory.
    const auto installed = slots.find(static_cast<std::int32_t>(datum.SlotGroupType));
    if (installed == slots.end() || !installed->second) return nullptr;
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!inventory) return nullptr;
    const auto found = inventory->IdItemsMap.find(installed->second->Id);
    return found != inventory->IdItemsMap.end() ? found->second : nullptr;
}

void ItemSlotWidgetProcessor::Process(const SlotProcessorData& datum) {
    auto* widget = dynamic_cast<ui::ItemSlotWidget*>(View());
    if (!widget) return;
    const ItemPtr item = ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
    const SlotStateData& state = datum.SlotStateData;
    // UpdateController passes a state of group None when the item's level progression has no entry
    // for this widget's slot, so such a slot is inactive even though the item has slot
    // definitions.
    const bool isActive =
        ItemDefinition<shared::ItemSlotDef>(item.get()) && state.SlotGroupType != SlotGroupType::None;

    if (auto* badge = widget->GetBadge()) {
        // For the group path "Weapon/Ranged/Primary/Rifle" the badge path is "Arsenal/Primary/",
        // then the item's name, "/" and the slot group's name. It is set before OnEnableItemCard,
        // so that call already finds the path of the item now drawn.
        badge->SetPath(rt::Format("Arsenal/{0}/{1}/{2}", SlotRowGroupSlot(item.get()),
                                  SlotRowItemName(item.get()), SlotGroupTypeName(datum.SlotGroupType)));
        badge->OnEnableItemCard();
    }
    const auto& selectedSlot =
        ClientData->SelectedSlotData ? ClientData->SelectedSlotData->SlotGroupType : std::nullopt;
    widget->ProcessSelectionFrame(selectedSlot && *selectedSlot == datum.SlotGroupType);

    const ItemPtr installed = InstalledUpgrade(datum);
    const ItemPtr selectedUpgrade =
        ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
    // The comparison is by pointer, so the selected upgrade must be the same object the inventory
    // map holds, not an equal copy. The frame shows only while this slot is not the selected one.
    widget->ProcessDeleteFrame(installed && installed == selectedUpgrade &&
                               (!selectedSlot || *selectedSlot != datum.SlotGroupType));

    auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
    // An item without unlock data counts as locked, so a tap that gets past the level check
    // reports the item as locked.
    const bool weaponUnlocked = unlock && unlock->IsUnlocked;
    const bool isFree = !installed;
    const bool isSkin = datum.SlotGroupType == SlotGroupType::Skin;
    // A Skin slot is unavailable here whatever its state; any other slot needs an active state
    // that is not locked.
    const std::string addSlotState = isSkin || !isActive || state.IsLocked
                                         ? ui::AddSlotView::SlotIsUnavailable
                                         : ui::AddSlotView::SlotIsAvailable;
    widget->ProcessLevelCanvas(state.IsLocked, state.LockLevel);
    widget->ProcessAddSlotView(addSlotState);
    widget->ProcessCheckView(isFree);
    widget->ProcessCanvasGroupView(addSlotState == ui::AddSlotView::SlotIsAvailable);

    auto* button = widget->ButtonStatesController();
    if (!button) return;
    // Locked slots can stay tappable, because the tap is what tells the player why the slot does
    // not open.
    const bool tappable = state.NonLockForever && !isSkin;
    button->SetActive(tappable);
    // Process runs again on each redraw and adds a listener every time, so the button is disposed
    // before the new one is added.
    button->Dispose();
    // UpdateController passes a temporary, so the listener needs its own copy of the datum; the
    // reference would dangle by the time of a tap.
    const SlotProcessorData tapped = datum;
    const std::weak_ptr<int> alive = AliveToken();
    button->AddListener([this, alive, tappable, tapped, state, weaponUnlocked, isActive, installed] {
        // The button can outlive this processor, so the token is checked before SignalBus is
        // reached through this.
        if (alive.expired() || !tappable) return;
        // The level lock is tested first: with LockByLevel set and LockLevel 5, the tap reports
        // level 5 even if the weapon itself is locked. On an unlocked weapon, a slot that is
        // locked for another reason or inactive ignores the tap.
        if (state.LockByLevel) {
            SignalBus->FireSignal(std::make_shared<ui::LockedByItemLevelSignal>(state.LockLevel));
        } else if (weaponUnlocked) {
            if (state.IsLocked || !isActive) return;
            auto click = std::make_shared<SlotClickSignal>();
            click->SlotGroupType = tapped.SlotGroupType;
            click->ItemEquip = tapped.ItemEquip;
            // This is the upgrade found when the slot was last drawn, null for a free slot; it is
            // not looked up again at the tap.
            click->Item = installed;
            SignalBus->FireSignal(click);
        } else {
            SignalBus->FireSignal(std::make_shared<ui::ItemIsLockedNotificationSignal>());
        }
    });
}

ItemSlotsController::ItemSlotsController(std::shared_ptr<core::Context> context,
                                         std::shared_ptr<core::SignalBus> signalBus,
                                         std::shared_ptr<StateHandlerType> stateHandler,
                                         std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                         ui::SlotsView* slotsView,
                                         std::shared_ptr<core::ILocalization> localization,
                                         ItemDefinitionsById itemDefs)
    : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler), slotsView,
                           std::move(localization)),
      _ResourceLoaderService(std::move(resourceLoader)),
      _ItemDefs(std::move(itemDefs)) {
    if (slotsView)
        for (auto* slot : slotsView->GetViews<ui::ItemSlotWidget>()) _Slots.emplace_back(slot);
    // The row starts hidden and appears once UpdateController finds slot states for an item.
    SetRowActive(false);
    SubscribeUpdates<ui::WeaponClickSignal, BodyPartClickSignal, ui::ConsumableClickSignal, SlotClickSignal,
                     shared::EquipUpgradeSharedLogicSignal, ui::UpgradeClickSignal,
                     shared::UnEquipUpgradeSharedLogicSignal, ui::UpgradeButtonClickSignal,
                     ui::BackClickSignal, shared::ChangeItemCountSharedLogicSignal,
                     shared::EquipItemSharedLogicSignal>();
    if (!StateHandler) return;
    const std::weak_ptr<int> alive = _Alive;
    auto* self = this;
    StateHandler->AddCallbackToState<ui::WeaponSelectionUIState>(ui::CallbackType::OnExit, [self, alive] {
        if (alive.expired()) return;
        // The row stays up when weapon selection leads into the upgrade process or upgrade
        // selection; any other next state hides it.
        if (!self->StateHandler->IsNextState<ui::WeaponUpgradeProcessUIState>() &&
            !self->StateHandler->IsNextState<ui::UpgradeSelectionUIState>())
            self->SetRowActive(false);
    });
    const auto hide = [self, alive] {
        if (!alive.expired()) self->SetRowActive(false);
    };
    StateHandler->AddCallbackToState<ui::UnitConstructionUIState>(ui::CallbackType::OnExit, hide);
    StateHandler->AddCallbackToState<ui::ConsumableSelectionUIState>(ui::CallbackType::OnExit, hide);
}

ItemSlotsController::~ItemSlotsController() {
    // The nodes must drop their bus subscriptions and dirty marks before the map goes. Dispose
    // empties the map, so running it a second time does nothing.
    Dispose();
}

void ItemSlotsController::Dispose() {
    for (auto& [widget, node] : _Controllers)
        if (node) node->Dispose();
    _Controllers.clear();
}

bool ItemSlotsController::UpdateCondition() const {
    // The upgrade process state is not listed, although the exit callback above keeps the row
    // visible on the way into it.
    return StateHandler && (StateHandler->IsCurrentState<ui::WeaponSelectionUIState>() ||
                            StateHandler->IsCurrentState<ui::UpgradeSelectionUIState>());
}

void ItemSlotsController::SetRowActive(bool active) {
    // Once the scene has destroyed the view the cast gives null, and the call does nothing.
    if (auto* row = dynamic_cast<ui::SlotsView*>(ViewsContainer.get())) row->SetActive(active);
}

SlotGroupDatasList ItemSlotsController::SlotProgressionOf(const shared::protocol::Item& item) const {
    std::vector<SlotGroupData> steps;
    for (const auto& definitions : DeltaComputeUtil::GetAllLevelItemsDefs(item, _ItemDefs)) {
        auto slots = definitions ? definitions->Get<shared::ItemSlotDef>() : nullptr;
        // Levels without slot definitions add no step, so a step's level comes from its own id and
        // not from its position. If levels 1 and 3 define slots and level 2 does not, there are
        // two steps, with levels 1 and 3.
        if (!slots) continue;
        SlotGroupData step;
        step.Level = core::Utils::GetLevelFromItemId(slots->Id.ValueOr(std::string()));
        // Names that match no known slot group are dropped, so a step may hold fewer groups than
        // its definition lists.
        for (const auto& name : slots->SlotGroupsArray)
            if (auto type = ParseSlotGroupType(name)) step.SlotGroupTypes.push_back(*type);
        steps.push_back(std::move(step));
    }
    return SlotGroupDatasList(std::move(steps));
}

void ItemSlotsController::UpdateController() {
    const auto item = Item();
    const auto equip = ItemEquip();
    auto& selected = ClientData->SelectedSlotData;
    // Upgrade selection can be entered with no slot chosen; Scope is then the default. It is
    // written to the shared selection before the slots are drawn, so Process frames the Scope slot
    // in this same pass.
    if (selected && !selected->SlotGroupType && StateHandler->IsCurrentState<ui::UpgradeSelectionUIState>())
        selected->SlotGroupType = SlotGroupType::Scope;
    if (!item) return SetRowActive(false);
    // A named local, because it has to outlive states, which is bound by reference below.
    SlotGroupDatasList progression = SlotProgressionOf(*item);
    auto level = item->GetData<shared::protocol::LevelData>();
    // An item without level data is treated as having default level data, so its slots are still
    // worked out.
    const shared::protocol::LevelData atLevel = level ? *level : shared::protocol::LevelData{};
    const std::vector<SlotStateData>& states = progression.GetSlotsStatesForLevel(atLevel);
    if (states.empty()) return SetRowActive(false);
    SetRowActive(true);
    for (const auto& slot : _Slots) {
        ui::ItemSlotWidget* widget = slot.get();
        if (!widget) continue;
        // Indexing inserts a null entry for a widget seen for the first time, and the node is then
        // made once and reused. It gets no dirty names, so signals never mark it stale: each slot
        // is simply redrawn on every update.
        auto& node = _Controllers[widget];
        if (!node)
            node = std::make_shared<Node>(SignalBus, widget,
                                          std::make_shared<ItemSlotWidgetProcessor>(
                                              ClientData, SignalBus, _ResourceLoaderService, widget),
                                          std::nullopt);
        const SlotGroupType type = widget->GetSlotGroupType();
        const auto found = std::find_if(states.begin(), states.end(),
                                        [type](const SlotStateData& s) { return s.SlotGroupType == type; });
        // The fallback for a slot group the progression lacks: group None makes Process treat the
        // slot as inactive, and the false flags leave its button switched off.
        SlotStateData state{SlotGroupType::None, false, 0, false, false};
        if (found != states.end()) state = *found;
        node->Processor->Process(SlotProcessorData(type, equip, state));
    }
}

}  // namespace fox::menu
