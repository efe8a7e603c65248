/*
 * Keeps the arsenal's scrolling card lists in step with the client data. Signals push a redraw
 * into the buffer; the redraw runs UpdateCards, which takes the group and items from the subclass,
 * refreshes or hides known cards and sets up new ones. Cards start out unfilled, and kek draws
 * those on screen, at the end of the frame or while scrolling. _ActiveItems gives the list order,
 * and its names are the keys into _ItemsInScroll. Each subclass attaches the scroll listener when
 * its UI state is entered and drops it on exit.
 */
#include "menu/arsenal/widgets/RouletteScrollController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "battle/common/signals/SmallViewSignals.h"
#include "core/helpers/UIExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/screen/SlotGroupDatasList.h"
#include "menu/arsenal/widgets/ItemWidgetDefProcessors.h"
#include "runtime/Format.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/CommonStates.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

using SlotClick = battle::movement::UpgradesSlotClickSignal;

// Subscribes a handler that ignores the signal, for a class or a value signal alike.
template <class TSignal>
void OnScrollSignal(core::SignalBus& bus, const void* owner, const std::function<void()>& action) {
    // Class signals reach the handler as a shared_ptr, value signals by reference. The choice must
    // be made at compile time, since only one of the two lambdas fits a given signal type.
    if constexpr (core::detail::IsClassSignal<TSignal>)
        bus.Subscribe<TSignal>([action](const std::shared_ptr<TSignal>&) { action(); }, owner);
    else
        bus.Subscribe<TSignal>([action](const TSignal&) { action(); }, owner);
}

// A null item or one without a group definition gives an empty path. The weapon and consumable
// lists use the result both as pool key and as inventory query.
std::string ScrollItemGroupPath(const std::shared_ptr<shared::protocol::Item>& item) {
    auto group = item ? shared::inventory::GroupDefOf(*item) : nullptr;
    return group ? group->GroupPath() : std::string();
}

}  // namespace

RouletteScrollController::RouletteScrollController(std::string name, const ScrollListInputs& in)
    : core::SignalListenerController(in.Context, in.SignalBus),
      ClientData(Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr),
      StateHandler(in.UiService),
      ResourceLoader(in.ResourceLoader),
      WidgetPoolService(in.WidgetPoolService),
      Buffer(std::make_unique<ui::InvokeBuffer>()),
      _Name(std::move(name)) {
    // The message reads _Name, not name: the parameter has already been moved from.
    if (!ClientData) throw std::runtime_error(_Name + ": no ClientContextDataGroup in the context");
    // Without a panel both references stay empty: cards get no parent, no scroll listener is
    // attached, and UpdateCards fills cards at once instead of waiting for the end of the frame.
    if (auto* itemPanel = in.ItemPanel) {
        LayoutUiView = engine::Ref<ui::LayoutUIView>(itemPanel->GetView<ui::LayoutUIView>());
        ScrollRect = engine::Ref<ui::StandartScrollRect>(itemPanel->GetView<ui::StandartScrollRect>());
    }
    auto& inner = *InnerSignalBus;
    // These four handlers only set the flag that lol reads after a redraw; they ask for no redraw
    // themselves. An upgrade click clears it, so the redraw it causes leaves the scroll position
    // alone.
    OnScrollSignal<ui::UpdateScrollSignal>(inner, this, [this] { _IsNeedToShow = true; });
    OnScrollSignal<ui::BackClickSignal>(inner, this, [this] { _IsNeedToShow = true; });
    OnScrollSignal<ui::UpgradeClickSignal>(inner, this, [this] { _IsNeedToShow = false; });
    OnScrollSignal<SlotClick>(inner, this, [this] { _IsNeedToShow = true; });
}

// The bus handlers hold a raw this, so they are removed before anything is torn down. Inside a
// destructor the Dispose call resolves to this class's version, not to a subclass override.
RouletteScrollController::~RouletteScrollController() {
    InnerSignalBus->UnSubscribeFromAll(this);
    Dispose();
}

// Nodes stay in the map after being disposed, so an explicit Dispose followed by destruction
// reaches each node twice.
void RouletteScrollController::Dispose() {
    for (auto& [view, node] : _Controllers)
        if (node) node->Dispose();
}

// The token is tested when the buffered call runs, not when it is pushed. Redraw is virtual, which
// lets the upgrade list put its error handling around the same path.
void RouletteScrollController::UpdateController() {
    const std::weak_ptr<int> alive = _Alive;
    Buffer->Push([this, alive] {
        if (!alive.expired()) Redraw();
    });
}

// The result is the identity of a card: map key, pool id and entry of _ActiveItems. Groups without
// a name all share the empty key, and so a single card.
std::string RouletteScrollController::NameOf(const DefGroupPtr& defGroup) {
    return defGroup && defGroup->NameDef ? defGroup->NameDef->Name.ValueOr(std::string()) : std::string();
}

// The list has at least one entry, an empty name for a null group.
std::vector<std::string> RouletteScrollController::GetDirtyNames(const DefGroupPtr& defGroup) {
    std::vector<std::string> names{NameOf(defGroup)};
    if (defGroup && defGroup->ItemReferenceDef)
        names.push_back(defGroup->ItemReferenceDef->Reference.ValueOr(std::string()));
    return names;
}

std::string RouletteScrollController::GroupSlotOf(const shared::ItemGroupDef* group) {
    if (!group) return {};
    const auto& groups = group->GroupArray();
    // The size test comes first because the subtraction is unsigned: with one entry, 1 - 2 would
    // wrap to a huge index. With four entries the result is the one at index 2.
    return groups.size() >= 2 ? groups[groups.size() - 2] : std::string();
}

std::vector<RouletteScrollController::DefGroupPtr> RouletteScrollController::GetItems() {
    std::vector<DefGroupPtr> items;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!inventory) return items;
    // The order of this query becomes the order of _ActiveItems, and so the index that
    // ShowPreviewedItem scrolls to.
    for (const auto& definitions :
         matchnet::protocol::InventoryUtils::GetCurrentItemsDefsByPath(*inventory, GetItemGroup()))
        if (definitions)
            items.push_back(
                matchnet::protocol::ItemClientExtensions::GetDefinitionsGroup<ItemDefGroup>(*definitions));
    return items;
}

// A group path "Weapon/Ranged/Primary/Rifle" and the name "R1" give "Arsenal/Primary/R1".
std::string RouletteScrollController::GetBadgePath(const DefGroupPtr& defGroup) const {
    return "Arsenal/" + GroupSlotOf(defGroup ? defGroup->GroupDef.get() : nullptr) + "/" + NameOf(defGroup);
}

// Loaded on first use and then kept. A load that yields nothing is not remembered, so the next
// call tries again.
ui::ItemWidgetView* RouletteScrollController::CardTemplate() {
    if (!_CardTemplate && ResourceLoader)
        _CardTemplate = engine::Ref<ui::ItemWidgetView>(
            ResourceLoader->LoadResource<ui::ItemWidgetView>(core::ResourceAssetsLibrary::ItemWidgetMedium));
    return _CardTemplate.get();
}

void RouletteScrollController::UpdateCards() {
    const std::string group = GetItemGroup();
    auto& pool = _Pool[group];
    if (!pool)
        pool = std::make_unique<core::Pool<ui::ItemWidgetView>>(
            WidgetPoolService ? WidgetPoolService->MediumItemWidgetPool() : nullptr);
    // GetItems must run before _ActiveItems is cleared: the upgrade list's version can throw, and
    // the names and cards shown so far then stay untouched.
    const std::vector<DefGroupPtr> items = GetItems();
    _ActiveItems.clear();
    std::map<std::string, DefGroupPtr> current;
    for (const auto& item : items) {
        const std::string name = NameOf(item);
        current[name] = item;
        _ActiveItems.push_back(name);
    }
    // _ItemsInScroll also keeps cards of groups drawn earlier. Those whose name is not among the
    // current items are hidden but not removed, so coming back to their group needs no new setup.
    for (auto& [name, card] : _ItemsInScroll) {
        ui::ItemWidgetView* view = card.View.get();
        const auto found = current.find(name);
        if (found == current.end()) {
            if (view) view->gameObject()->SetActive(false);
            continue;
        }
        // A dirty card is redrawn here even when it is off screen. Its DefGroup is replaced first
        // because Process draws from it; a card that is not dirty keeps the definitions it had.
        if (card.Controller && card.Controller->IsDirty()) {
            card.DefGroup = found->second;
            card.Process();
            card.Controller->SetClear();
        }
        if (view) view->gameObject()->SetActive(true);
    }
    SubAction(items);
    // Setup adds the name to _ItemsInScroll, so a name that occurs twice in items is set up once.
    // If setup returns early the name stays absent, and the next redraw tries again.
    for (const auto& item : items)
        if (!_ItemsInScroll.contains(NameOf(item))) SetupController(item);
    // The wait until the end of the frame lets layout place new cards before their visibility is
    // tested. The coroutine runs on the scroll component, which may outlive this list, hence the
    // token. Without a scroll rect the cards are tested at once and nothing is scrolled.
    auto* scroll = ScrollRect ? ScrollRect->ScrollRect.get() : nullptr;
    if (scroll)
        scroll->StartCoroutine(lol(_Alive));
    else
        kek();
}

void RouletteScrollController::SetupController(const DefGroupPtr& defGroup) {
    if (!defGroup) {
        core::ConsoleLog::LogError("ItemDefGroup is null!");
        return;
    }
    ui::ItemWidgetView* prefab = CardTemplate();
    if (!prefab) {
        core::ConsoleLog::LogError("No item card template at " +
                                   core::ResourceAssetsLibrary::ItemWidgetMedium.FullPath());
        return;
    }
    const std::string name = NameOf(defGroup);
    auto& pool = _Pool[GetItemGroup()];
    if (!pool)
        pool = std::make_unique<core::Pool<ui::ItemWidgetView>>(
            WidgetPoolService ? WidgetPoolService->MediumItemWidgetPool() : nullptr);
    engine::Transform* parent = LayoutUiView ? LayoutUiView->transform() : nullptr;
    // The callback turns the wrapper off because FillIfVisible takes an active wrapper as a card
    // already filled; a card handed over with it on would not get its first drawing from
    // scrolling.
    ui::ItemWidgetView* view = pool->GetOrCreateObjectFromPoolById(
        prefab, parent, core::PoolId(name), false, [](ui::ItemWidgetView* card) {
            if (engine::GameObject* wrapper = card->Wrapper.get()) wrapper->SetActive(false);
        });
    if (auto* button = view->ButtonStatesController()) button->Dispose();
    // The path is set before Initialize, and only once: a card whose badge is already initialized
    // keeps the path it has.
    if (auto* badge = view->GetBadge(); badge && !badge->Initialized()) {
        badge->SetPath(GetBadgePath(defGroup));
        badge->Initialize();
    }
    // Nodes are keyed by view, so a view the pool hands out again keeps its processor and the
    // dirty names it was first given. The node is shared with the entry in _ItemsInScroll.
    auto& node = _Controllers[view];
    if (!node)
        node =
            std::make_shared<Node>(SignalBus, view, GetProcessor(ClientData, SignalBus, ResourceLoader, view),
                                   GetDirtyNames(defGroup));
    _ItemsInScroll[name] = ScrollItemContainer{engine::Ref<ui::ItemWidgetView>(view), node, defGroup};
    view->gameObject()->SetActive(true);
}

// The token is taken by value so that it lives in the coroutine's frame. After the wait no member
// may be touched until it has been checked, since this may be gone by then.
engine::Coroutine RouletteScrollController::lol(std::weak_ptr<int> alive) {
    co_await engine::WaitForEndOfFrame{};
    if (alive.expired()) co_return;
    kek();
    if (_IsNeedToShow) ShowPreviewedItem();
}

// The position is ignored; every active name is tested on each scroll event, and cards already
// filled drop out early in FillIfVisible.
void RouletteScrollController::kek(engine::Vector2) {
    for (const auto& name : _ActiveItems) FillIfVisible(name);
}

void RouletteScrollController::FillIfVisible(const std::string& name) {
    const auto found = _ItemsInScroll.find(name);
    // An active name can lack a card when its setup failed.
    if (found == _ItemsInScroll.end()) return;
    const ScrollItemContainer& card = found->second;
    ui::ItemWidgetView* view = card.View.get();
    engine::GameObject* wrapper = view ? view->Wrapper.get() : nullptr;
    // activeInHierarchy also depends on the parents, so a card filled earlier but sitting under an
    // inactive object passes this test and goes on to the visibility check.
    if (!wrapper || wrapper->activeInHierarchy()) return;
    if (!core::UIExtensions::IsVisible(view->gameObject()->GetComponent<engine::RectTransform>())) return;
    wrapper->SetActive(true);
    card.Process();
    // Clearing the node here keeps the next UpdateCards from drawing the same data again.
    if (card.Controller) card.Controller->SetClear();
}

// With active names A, B, C and C previewed, the index is 2. No previewed item, or one that is not
// in the list, scrolls to index 0. The flag is cleared in every case, so one request scrolls at
// most once.
void RouletteScrollController::ShowPreviewedItem() {
    const ItemPtr previewed = PreviewedItem();
    int index = 0;
    if (previewed) {
        auto nameDef = shared::inventory::DefinitionOf<shared::ItemNameDef>(*previewed);
        const std::string name = nameDef ? nameDef->Name.ValueOr(std::string()) : std::string();
        const auto found = std::find(_ActiveItems.begin(), _ActiveItems.end(), name);
        if (found != _ActiveItems.end()) index = static_cast<int>(found - _ActiveItems.begin());
    }
    if (auto* scroll = ScrollRect.get()) scroll->ShowItem(index);
    _IsNeedToShow = false;
}

// Pools are stored under GetItemGroup but looked up here by the item's full group path, so the two
// strings must be equal for a pool to be found. A group that was never drawn has no pool, and the
// call does nothing.
void RouletteScrollController::UpdatePool(const ItemPtr& item, bool isActive) {
    if (!item) return;
    auto group = shared::inventory::GroupDefOf(*item);
    if (!group) {
        auto id = item->GetData<shared::protocol::IdIntData>();
        core::ConsoleLog::LogError(rt::Format("Cant get def group for item {0}", id ? id->Id : 0));
        return;
    }
    const auto found = _Pool.find(group->GroupPath());
    if (found == _Pool.end() || !found->second) return;
    // This switches all cards of the pool, including those UpdateCards had hidden; a later redraw
    // sorts them out again.
    for (ui::ItemWidgetView* view : found->second->Objects()) view->gameObject()->SetActive(isActive);
}

void RouletteScrollController::UpdatePool(bool isActive) {
    for (const auto& [group, pool] : _Pool)
        if (pool)
            for (ui::ItemWidgetView* view : pool->Objects()) view->gameObject()->SetActive(isActive);
}

void RouletteScrollController::AddScrollListener() {
    auto* scroll = ScrollRect ? ScrollRect->ScrollRect.get() : nullptr;
    // The lambda holds a raw this and checks no token, so the subscription must end before the
    // list does.
    if (scroll) _ScrollSubscription = scroll->onValueChanged.Subscribe([this](engine::Vector2 p) { kek(p); });
}

// Clear empties the scroll rect's event itself, not just this list's subscription. Lists on the
// same panel share that rect, so one list's exit has to run before the next one attaches its
// listener.
void RouletteScrollController::RemoveScrollListeners() {
    auto* scroll = ScrollRect ? ScrollRect->ScrollRect.get() : nullptr;
    if (scroll) scroll->onValueChanged.Clear();
    _ScrollSubscription = {};
}

// --- Weapons

WeaponItemScrollController::WeaponItemScrollController(const ScrollListInputs& in)
    : ItemScrollList("WeaponItemScrollController", in) {
    // UpdateScrollSignal is handled twice: the base constructor sets the scroll flag, and the
    // entry here asks for the redraw whose coroutine reads it.
    SubscribeUpdates<ui::WeaponClickSignal, shared::EquipItemSharedLogicSignal,
                     shared::ChangeItemCountSharedLogicSignal, shared::UpgradeItemLevelSharedLogicSignal,
                     ui::UpgradeItemPreviewClickSignal, shared::UnlockItemSharedLogicSignal,
                     ui::UpdateScrollSignal>();
    OnState<ui::WeaponSelectionUIState>(ui::CallbackType::OnExit, [this] { OnWeaponSelectionExit(); });
    OnState<ui::WeaponSelectionUIState>(ui::CallbackType::OnEnter, [this] { OnWeaponSelectionEnter(); });
}

std::string WeaponItemScrollController::GetItemGroup() const {
    return ScrollItemGroupPath(PreviewedItem());
}

WeaponItemScrollController::ItemPtr WeaponItemScrollController::PreviewedItem() const {
    return ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
}

void WeaponItemScrollController::OnWeaponSelectionExit() {
    RemoveScrollListeners();
    // StateHandler needs no null check: OnState registers nothing without it, so this handler
    // would not exist. The cards stay up when the upgrade process comes next.
    if (!StateHandler->IsNextState<ui::WeaponUpgradeProcessUIState>()) HidePreviewedPool();
}

// The pool is shown at once, while the redraw comes later through the buffer and hides the cards
// that are no longer current.
void WeaponItemScrollController::OnWeaponSelectionEnter() {
    AddScrollListener();
    ShowPreviewedPool();
    UpdateController();
}

// --- Consumables

ConsumableItemScrollController::ConsumableItemScrollController(const ScrollListInputs& in)
    : ItemScrollList("ConsumableItemScrollController", in) {
    SubscribeUpdates<ui::ConsumableClickSignal, shared::ChangeItemCountSharedLogicSignal,
                     shared::EquipItemSharedLogicSignal>();
    OnState<ui::ConsumableSelectionUIState>(ui::CallbackType::OnExit,
                                            [this] { OnConsumableSelectionExit(); });
    OnState<ui::ConsumableSelectionUIState>(ui::CallbackType::OnEnter,
                                            [this] { OnConsumableSelectionEnter(); });
}

std::string ConsumableItemScrollController::GetItemGroup() const {
    return ScrollItemGroupPath(PreviewedItem());
}

ConsumableItemScrollController::ItemPtr ConsumableItemScrollController::PreviewedItem() const {
    return ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
}

// Unlike the weapon list, this one hides its cards whatever state follows.
void ConsumableItemScrollController::OnConsumableSelectionExit() {
    RemoveScrollListeners();
    HidePreviewedPool();
}

void ConsumableItemScrollController::OnConsumableSelectionEnter() {
    AddScrollListener();
    ShowPreviewedPool();
    UpdateController();
}

// --- Upgrades

UpgradeItemScrollController::UpgradeItemScrollController(const ScrollListInputs& in)
    : ItemScrollList("UpgradeItemScrollController", in) {
    // A slot tap redraws whatever the state.
    InnerSignalBus->Subscribe<SlotClick>([this](const std::shared_ptr<SlotClick>&) { UpdateController(); },
                                         this);
    SubscribeUpdates<ui::UpgradeClickSignal, shared::EquipUpgradeSharedLogicSignal,
                     shared::ChangeItemCountSharedLogicSignal, shared::UnEquipUpgradeSharedLogicSignal,
                     shared::UnlockUpgradeSharedLogicSignal, ui::ItemStateChangedSignal>();
    OnState<ui::UpgradeSelectionUIState>(ui::CallbackType::OnEnter, [this] { OnUpgradeSelectionEnter(); });
    OnState<ui::UpgradeSelectionUIState>(ui::CallbackType::OnExit, [this] { OnUpgradeSelectionExit(); });
}

// Walks the weapon's compatible ids and keeps those whose group path ends in the selected slot's
// name. A missing weapon throws just like a missing list, with an empty id in the message; a list
// that is present but empty gives no items and no error.
std::vector<RouletteScrollController::DefGroupPtr> UpgradeItemScrollController::GetItems() {
    const ItemPtr weapon = ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
    auto compatible =
        weapon ? shared::inventory::DefinitionOf<shared::ItemCompatibleGroupsDef>(*weapon) : nullptr;
    if (!compatible || compatible->CompatibleUpgrades.IsNull()) {
        auto def = weapon ? shared::inventory::DefinitionOf<shared::protocol::ItemDef>(*weapon) : nullptr;
        throw std::runtime_error("Cant get compatible groups for " +
                                 (def ? def->Id.ValueOr(std::string()) : std::string()));
    }
    std::vector<DefGroupPtr> items;
    const auto& slot =
        ClientData->SelectedSlotData ? ClientData->SelectedSlotData->SlotGroupType : std::nullopt;
    const auto& definitions =
        ClientData->DefinitionsContextData ? ClientData->DefinitionsContextData->Definitions : nullptr;
    // Without a selected slot the result is empty, which makes UpdateCards hide every card it
    // knows.
    if (!slot || !definitions) return items;
    const std::string slotName = SlotGroupTypeName(*slot);
    for (const auto& id : *compatible->CompatibleUpgrades) {
        if (id.IsNull()) continue;
        const auto* wrapped = definitions->TryGetValue(*id);
        // Both the lookup result and the value it points to can be null; such ids are skipped
        // silently.
        if (!wrapped || !*wrapped) continue;
        auto group = matchnet::protocol::ItemClientExtensions::GetDefinitionsGroup<ItemDefGroup>(**wrapped);
        if (!group || !group->GroupDef) continue;
        const auto& path = group->GroupDef->GroupArray();
        // For a slot named "Optics", a path ending in "Optics" is kept and one ending in "Muzzle"
        // is dropped. The comparison is exact.
        if (!path.empty() && path.back() == slotName) items.push_back(group);
    }
    return items;
}

// This is the selected upgrade, not the weapon, so the list scrolls to the upgrade; with none
// selected it goes to the first card.
UpgradeItemScrollController::ItemPtr UpgradeItemScrollController::PreviewedItem() const {
    return ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
}

std::string UpgradeItemScrollController::GetBadgePath(const DefGroupPtr& defGroup) const {
    const ItemPtr weapon = ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
    auto weaponGroup = weapon ? shared::inventory::GroupDefOf(*weapon) : nullptr;
    auto weaponName = weapon ? shared::inventory::DefinitionOf<shared::ItemNameDef>(*weapon) : nullptr;
    const auto& slot =
        ClientData->SelectedSlotData ? ClientData->SelectedSlotData->SlotGroupType : std::nullopt;
    // A weapon "R1" in slot group "Primary", an "Optics" slot and an upgrade "U1" give
    // "Arsenal/Primary/R1/Optics/U1". Missing parts leave empty segments.
    return rt::Format("Arsenal/{0}/{1}/{2}/{3}", GroupSlotOf(weaponGroup.get()),
                      weaponName ? weaponName->Name.ValueOr(std::string()) : std::string(),
                      slot ? SlotGroupTypeName(*slot) : std::string(), NameOf(defGroup));
}

// Only std::runtime_error is caught. The throw also skips the coroutine, so a pending scroll
// request stays set for the next redraw that succeeds.
void UpgradeItemScrollController::RefreshCards() {
    // A weapon without compatibility list keeps the cards it showed.
    try {
        UpdateCards();
    } catch (const std::runtime_error& error) {
        core::ConsoleLog::LogError(error.what());
    }
}

// No pool is switched on here: UpdateCards activates the current cards itself.
void UpgradeItemScrollController::OnUpgradeSelectionEnter() {
    UpdateController();
    AddScrollListener();
}

void UpgradeItemScrollController::OnUpgradeSelectionExit() {
    RemoveScrollListeners();
    // For these next states the cards, the selected upgrade and the slot are all kept.
    if (StateHandler->IsNextState<ui::IWeaponPreviewUpdateIgnore>()) return;
    HideEveryPool();
    // The push only queues the redraw. By the time it runs, the slot below has been reset, so
    // GetItems finds no slot and the old cards stay hidden.
    UpdateController();
    if (ClientData->SelectedUpgradeData) ClientData->SelectedUpgradeData->Item = nullptr;
    if (ClientData->SelectedSlotData) ClientData->SelectedSlotData->SlotGroupType.reset();
}

// --- Body parts

BodyPartsItemScrollController::BodyPartsItemScrollController(const ScrollListInputs& in)
    : ItemScrollList("BodyPartsItemScrollController", in) {
    SubscribeUpdates<BodyPartSlotClickSignal, BodyPartClickSignal, shared::UpgradeItemLevelSharedLogicSignal,
                     ui::UpgradeItemPreviewClickSignal, shared::EquipItemSharedLogicSignal,
                     ui::ToUnitConstructionSignal, shared::ChangeItemCountSharedLogicSignal,
                     shared::UnlockItemSharedLogicSignal, ui::ItemStateChangedSignal>();
    // Each body slot drawn has its own pool, so leaving the arsenal hides them all, not just the
    // previewed part's.
    OnState<ui::ArsenalState>(ui::CallbackType::OnExit, [this] { HideEveryPool(); });
    OnState<ui::UnitConstructionUIState>(ui::CallbackType::OnExit, [this] { OnUnitConstructionExit(); });
    OnState<ui::UnitConstructionUIState>(ui::CallbackType::OnEnter, [this] { OnUnitConstructionEnter(); });
}

// The group comes from the selected slot rather than from the previewed part, so the list can be
// drawn before a part is previewed.
std::string BodyPartsItemScrollController::GetItemGroup() const {
    return ClientData->SelectedBodySlotData
               ? ClientData->SelectedBodySlotData->SlotGroup.ValueOr(std::string())
               : std::string();
}

BodyPartsItemScrollController::ItemPtr BodyPartsItemScrollController::PreviewedItem() const {
    return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
}

void BodyPartsItemScrollController::OnUnitConstructionExit() {
    RemoveScrollListeners();
    if (!StateHandler->IsNextState<ui::BodyPartUpgradeProcessUIState>()) HidePreviewedPool();
}

// Entry pushes no redraw of its own, only showing the previewed part's pool again; redraws come
// from the signals subscribed in the constructor.
void BodyPartsItemScrollController::OnUnitConstructionEnter() {
    AddScrollListener();
    ShowPreviewedPool();
}

}  // namespace fox::menu
