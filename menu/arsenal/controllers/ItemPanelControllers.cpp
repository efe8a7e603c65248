/*
 * Drives three parts of the menu: the widgets for equipped weapons, the panel describing the
 * previewed item, and the button that opens the arsenal. The first two read the client data from
 * the context, refuse to be built without it, and refill their views when item or upgrade signals
 * arrive. The third only turns a click into a signal. Callbacks given to objects that may outlive
 * a controller carry a weak pointer to its _Alive and do nothing once that has expired.
 */
#include "menu/arsenal/controllers/ItemPanelControllers.h"

#include <stdexcept>
#include <utility>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "menu/arsenal/widgets/ItemWidgetDefProcessors.h"
#include "runtime/Format.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"

namespace fox::menu {

namespace {

// Called from the constructors' initialiser lists, so a controller that uses it never exists
// without client data and its methods can use _ClientData unchecked. A null context counts as
// missing data.
std::shared_ptr<matchnet::ClientContextDataGroup> PanelClientData(
    const std::shared_ptr<core::Context>& context) {
    auto data = context ? context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr;
    if (!data)
        throw std::runtime_error("item panel controllers need the ClientContextDataGroup in the context");
    return data;
}

// Subscribes one parameterless update to a signal of either kind. Each handler keeps its own copy
// of update, so the caller's function object may go out of scope; owner is the key for
// unsubscribing later.
template <class TSignal>
void SubscribePanelUpdate(core::SignalBus& bus, core::SignalListenerController* owner,
                          const std::function<void()>& update) {
    // The bus delivers class signals as shared pointers and the others by reference, so the
    // handler's parameter has to differ. The choice is made at compile time because only one of
    // the two forms fits a given signal.
    if constexpr (core::detail::IsClassSignal<TSignal>)
        bus.Subscribe<TSignal>([update](const std::shared_ptr<TSignal>&) { update(); }, owner);
    else
        bus.Subscribe<TSignal>([update](const TSignal&) { update(); }, owner);
}

// Does nothing when the panel is null or has no view of that type, so a panel may leave out any of
// these labels.
template <class TView>
void SetPanelText(core::ViewsContainer* panel, const std::string& text) {
    if (auto* view = panel ? panel->GetView<TView>() : nullptr) view->set_Text(text);
}

}  // namespace

// --- Equipped items

EquippedItemsPanelController::EquippedItemsPanelController(
    std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<core::IResourceLoaderService> resourceLoader, core::ViewsContainer* arsenalPanel,
    std::shared_ptr<ui::MainMenuUiPanelsService> stateCallbackSource)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _StateHandler(std::move(stateCallbackSource)),
      _ViewsContainer(arsenalPanel),
      _ResourceLoader(std::move(resourceLoader)),
      _ClientData(PanelClientData(Context)) {
    const std::function<void()> update = [this] { Update(); };
    SubscribePanelUpdate<battle::equipment::SelectEquipmentClickSignal>(*InnerSignalBus, this, update);
    SubscribePanelUpdate<ui::WeaponClickSignal>(*InnerSignalBus, this, update);
    SubscribePanelUpdate<shared::EquipItemSharedLogicSignal>(*InnerSignalBus, this, update);
    if (_StateHandler) {
        // The destructor does not remove this callback from the state handler, so the callback
        // must find out for itself whether the controller still exists.
        const std::weak_ptr<int> alive = _Alive;
        _StateHandler->AddCallbackToState<ui::ArsenalState>(ui::CallbackType::OnEnter, [this, alive] {
            if (!alive.expired()) Update();
        });
    }
    // Without a panel there are no weapon nodes, so updates find no view and create no widgets.
    if (!arsenalPanel) return;
    for (auto* view : arsenalPanel->GetViews<ui::ItemWidgetView>()) {
        auto* setup = view->gameObject()->GetComponent<ui::NodeSetupView>();
        if (!setup) continue;
        bool taken = false;
        // The first view for an ItemType wins. If two views are both set up for type A, the second
        // is logged and ignored.
        for (const auto& node : _WeaponNodes) taken = taken || node.ItemType == setup->ItemType;
        if (taken) {
            core::ConsoleLog::LogError("Arsenal panel: a second node for " + setup->ItemType +
                                       " is left out");
            continue;
        }
        // The order of this list counts: UpdateController takes the first node whose type fits an
        // item.
        _WeaponNodes.push_back(
            {setup->ItemType, engine::Ref<ui::NodeSetupView>(setup), engine::Ref<ui::ItemWidgetView>(view)});
        view->gameObject()->set_name("Arsenal weapon node for " + setup->ItemType);
    }
}

// Unsubscribes before disposing, so no signal can run an update on disposed nodes.
EquippedItemsPanelController::~EquippedItemsPanelController() {
    InnerSignalBus->UnSubscribeFromAll(this);
    Dispose();
}

// The nodes stay in the map afterwards; this only disposes what each one holds.
void EquippedItemsPanelController::Dispose() {
    for (auto& [id, node] : _NodeControllers)
        if (node) node->Dispose();
}

// The widgets are kept current on both the arsenal and the main menu. Without a state handler it
// is false.
bool EquippedItemsPanelController::UpdateCondition() const {
    return _StateHandler && (_StateHandler->IsCurrentState<ui::ArsenalState>() ||
                             _StateHandler->IsCurrentState<ui::MainMenuState>());
}

// Works in two passes: it collects the equipped items of the selected set, then makes or refreshes
// one node per item definition.
void EquippedItemsPanelController::UpdateController() {
    _EquippedItems.clear();
    auto set = ArsenalProcessor::SelectedSetOf(*_ClientData);
    const auto& inventory =
        _ClientData->InventorySharedData ? _ClientData->InventorySharedData->Inventory : nullptr;
    // Returns with the item list already emptied, but leaves existing nodes as they are.
    if (!set || !inventory || set->ItemEquips.IsNull()) return;
    for (const auto& equip : *set->ItemEquips) {
        if (!equip || !equip->IsEquipped || !equip->ItemId) continue;
        // An equip entry can name an item that the inventory does not hold; such an entry is
        // skipped.
        const auto found = inventory->IdItemsMap.find(equip->ItemId->Id);
        if (found != inventory->IdItemsMap.end() && found->second) _EquippedItems.push_back(found->second);
    }
    for (const auto& item : _EquippedItems) {
        // Nodes are keyed by definition id, so two equipped items of the same definition share one
        // node.
        const std::string& id = shared::inventory::DefIdOf(*item);
        // The lookup inserts a null entry for a new id, which the code below must either fill or
        // erase.
        auto& node = _NodeControllers[id];
        if (node) {
            // A known node is processed again only if it was marked dirty, and the mark is cleared
            // afterwards so that the next update skips it.
            if (node->IsDirty()) {
                node->Processor->Process(item);
                node->SetClear();
            }
            continue;
        }
        auto group = shared::inventory::GroupDefOf(*item);
        const std::string groupText = group ? group->Group.ValueOr(std::string()) : std::string();
        ui::ItemWidgetView* view = nullptr;
        // The node's type needs only to occur somewhere in the group text: a type "RIFLE" would
        // fit a group "WEAPON_RIFLE". The search is case-sensitive.
        for (const auto& weaponNode : _WeaponNodes)
            if (weaponNode.View && groupText.find(weaponNode.ItemType) != std::string::npos) {
                view = weaponNode.View.get();
                break;
            }
        if (!view) {
            // Removes the null entry made by the lookup, so the id is tried again on the next
            // update. The node reference is dead after this.
            _NodeControllers.erase(id);
            continue;
        }
        node = std::make_shared<Node>(
            SignalBus, view,
            std::make_shared<ItemWidgetItemProcessor>(_ClientData, SignalBus, _ResourceLoader, view),
            std::vector<std::string>{id});
        // A new node is filled at once, without waiting to be marked dirty.
        node->Processor->Process(item);
    }
}

// --- Item panel

ItemPanelController::ItemPanelController(std::shared_ptr<core::Context> context,
                                         std::shared_ptr<core::SignalBus> signalBus,
                                         core::ViewsContainer* panel)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _Panel(panel),
      _ClientData(PanelClientData(Context)) {
    // Kept in the order the panel returns them, and that order decides which view shows which
    // stat.
    if (panel)
        for (auto* stat : panel->GetViews<StatView>()) _StatViews.emplace_back(stat);
    // Both this constructor and UpdateController index the first four views unchecked, so fewer
    // must stop here. Views beyond the fourth are left alone.
    if (_StatViews.size() < 4)
        throw std::runtime_error("ItemPanelController: the panel holds fewer than four StatViews");
    // Has to keep the order of the values array in UpdateController, since names and values are
    // matched by index alone.
    static const char* const kStatNames[] = {"Damage", "Max Ammo", "Fire Rate", "Sensitivity"};
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* name = _StatViews[i]->StatName.get()) name->set_text(kStatNames[i]);
    SubscribeUpdate<ui::WeaponClickSignal>();
    SubscribeUpdate<shared::EquipUpgradeSharedLogicSignal>();
    SubscribeUpdate<shared::UnEquipUpgradeSharedLogicSignal>();
    SubscribeUpdate<shared::UpgradeItemLevelSharedLogicSignal>();
    SubscribeUpdate<ui::UpgradeItemPreviewClickSignal>();
}

// Rewrites every label on each run, also when no item is previewed, so nothing of the previous
// item stays on the panel.
void ItemPanelController::UpdateController() {
    auto* panel = _Panel.get();
    const auto item = _ClientData->PreviewedItemData ? _ClientData->PreviewedItemData->Item : nullptr;
    auto visualName = item ? shared::inventory::DefinitionOf<shared::ItemVisualNameDef>(*item) : nullptr;
    auto group = item ? shared::inventory::GroupDefOf(*item) : nullptr;
    // "N/A" appears only when there is no definition; a definition without a name gives an empty
    // header.
    SetPanelText<ui::HeaderTexView>(panel, visualName ? visualName->Name.ValueOr(std::string()) : "N/A");
    SetPanelText<ui::HeaderSubTextView>(panel, group ? group->Group.ValueOr(std::string()) : "N/A");
    auto level = item ? item->GetData<shared::protocol::LevelData>() : nullptr;
    // An item without level data shows a blank, not a zero.
    SetPanelText<ui::ItemLevelView>(panel, level ? std::to_string(level->Level) : std::string());

    // The texts start empty and are written in any case, which blanks the stats when the numbers
    // cannot be worked out.
    std::string values[4];
    auto damage = item ? shared::inventory::DefinitionOf<shared::ItemDamageDef>(*item) : nullptr;
    auto shoot = item ? shared::inventory::DefinitionOf<shared::ItemShootDef>(*item) : nullptr;
    auto augment = item ? shared::inventory::DefinitionOf<shared::ItemAugmentDef>(*item) : nullptr;
    const auto& inventory =
        _ClientData->InventorySharedData ? _ClientData->InventorySharedData->Inventory : nullptr;
    // All or nothing: an item with damage and shoot definitions but no augment definition shows
    // four blanks.
    if (damage && shoot && augment && inventory) {
        // The item's entry in the selected set feeds the construct data, from which the upgrades
        // counted in the stats are taken.
        auto equip = SelectedSetItemEquip(*_ClientData, item.get());
        auto construct = matchnet::protocol::InventoryUtils::GetWeaponConstructData(*inventory, item,
                                                                                    equip.get(), nullptr);
        // Points into construct, which must stay alive until the four values are formatted. Null
        // when there is no construct data.
        const matchnet::protocol::ItemList* upgrades = construct ? &construct->Upgrades : nullptr;
        using Definitions = matchnet::protocol::DefinitionExtensions;
        // The pattern keeps at most two decimals and drops trailing zeros: 12.50 reads 12.5 and 30
        // reads 30.
        values[0] = rt::Format("{0:0.##}", Definitions::GetDamage(*damage, upgrades));
        values[1] = rt::Format("{0:0.##}", Definitions::GetMaxAmmo(*shoot, upgrades));
        values[2] = rt::Format("{0:0.##}", Definitions::GetFireRate(*shoot, upgrades));
        values[3] = rt::Format("{0:0.##}", Definitions::GetDefaultSensitivity(*augment, upgrades));
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* value = _StatViews[i]->StatValueUIView.get()) value->set_text(values[i]);
}

// --- Arsenal button

ArsenalButtonController::ArsenalButtonController(std::shared_ptr<core::Context> context,
                                                 std::shared_ptr<core::SignalBus> signalBus,
                                                 core::ViewsContainer* panel)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _ArsenalButtonView(panel ? panel->GetView<ArsenalButtonView>() : nullptr) {
    auto* view = _ArsenalButtonView.get();
    auto* button = view ? view->ButtonStatesController() : nullptr;
    // A missing button is logged and not thrown, unlike missing stat views; the controller then
    // exists but does nothing.
    if (!button) {
        core::ConsoleLog::LogError(
            "ArsenalButtonController: no ArsenalButtonView with a button in its panel");
        return;
    }
    const std::weak_ptr<int> alive = _Alive;
    // Held weakly, so the button's listener does not keep the bus alive.
    const std::weak_ptr<core::SignalBus> bus = SignalBus;
    // The listener captures no this and is not removed later, so it relies on the two weak
    // pointers: a click after the controller or the bus has gone does nothing.
    button->AddListener([alive, bus] {
        if (alive.expired()) return;
        if (auto shared = bus.lock()) shared->FireSignal(ui::ToArsenalSignal{});
    });
}

// Nothing to unsubscribe, since this controller only fires a signal. Destroying _Alive with the
// other members is what silences the button's listener.
ArsenalButtonController::~ArsenalButtonController() = default;

}  // namespace fox::menu
