/*
 * Fills the parts of the offer panel that follow the selected item, along with the item cards and
 * the countdown. The content processor builds the cards and selects the first; selecting writes
 * the item into the shared preview data and then fires OfferItemSelectedSignal. The icon, stats
 * and ability processors react to that signal. The icon one subscribes in Process and the others
 * in their constructor, so all of them must be set up before the content's Process to hear the
 * first selection.
 */
#include "menu/shop/OfferPanelProcessors.h"

#include <algorithm>
#include <utility>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "core/helpers/Utils.h"
#include "core/libraries/IconLibraries.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "match-network/items/ClientDataUtils.h"
#include "menu/arsenal/widgets/AbilitiesArsenalController.h"
#include "menu/arsenal/widgets/StatsController.h"
#include "menu/shop/LobbyOffers.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/PictureViews.h"

namespace fox::menu {

namespace {

constexpr float kOfferProcessorFade = 0.21f;

template <class V>
V* OfferProcessorPart(ui::OfferPanel* panel) {
    return panel ? panel->GetView<V>() : nullptr;
}

// Only the first part of the item's group decides, and an item without a group definition is not
// equipment.
bool OfferItemIsEquipment(const shared::protocol::Item& item) {
    const auto group = shared::inventory::GroupDefOf(item);
    // The conditional yields a temporary vector, which the const reference keeps alive until the
    // function returns.
    const auto& parts = group ? group->GroupArray() : std::vector<std::string>{};
    return !parts.empty() && parts.front() == "Equipment";
}

}  // namespace

OfferItemIconPreviewInitProcessor::OfferItemIconPreviewInitProcessor(
    ui::OfferPanel* panel, std::shared_ptr<core::SignalBus> signalBus)
    : _OfferPanel(panel), _SignalBus(std::move(signalBus)) {}

// Nothing is drawn here: the icon keeps its state until an item is selected.
void OfferItemIconPreviewInitProcessor::Process() {
    if (_SignalBus)
        _selected =
            _SignalBus->Subscribe<OfferItemSelectedSignal, &OfferItemIconPreviewInitProcessor::OnSelected>(
                this);
}

void OfferItemIconPreviewInitProcessor::OnSelected(const OfferItemSelectedSignal& signal) {
    auto* view = OfferProcessorPart<ui::OfferItemIconView>(_OfferPanel.get());
    auto* image = view ? view->Image() : nullptr;
    if (!image || !signal.Item) return;
    // Starts from the image's present colour so that only the alpha changes and any tint set on it
    // stays.
    engine::Color colour = image->color();
    if (matchnet::ClientDataUtils::CanBePreviewed(*signal.Item)) {
        // The model stands where the icon would.
        colour.a = 0;
        image->set_color(colour);
        return;
    }
    const auto iconDef = shared::inventory::DefinitionOf<shared::ItemIconDef>(*signal.Item);
    const std::string path = iconDef ? iconDef->IconPath.ValueOr(std::string()) : std::string();
    // The library is asked for the variant in item size; when it returns nothing, the definition's
    // own path is loaded instead.
    std::string sized = core::IconLibraries::Instance().GetIcon(path, core::IconSizeType::Item);
    if (sized.empty()) sized = path;
    colour.a = 1;
    image->set_color(colour);
    // An item without an icon path sets a null sprite, so the previously selected item's picture
    // does not stay on show.
    auto* sprite = sized.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sized);
    image->set_sprite(sprite);
    // Gives the image the sprite's own size, so a 256 by 128 sprite sets a size delta of (256,
    // 128). Without a sprite the old size is kept.
    if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>(); rect && sprite)
        rect->set_sizeDelta(engine::Vector2(sprite->rect().width, sprite->rect().height));
}

OfferTimerInitProcessor::OfferTimerInitProcessor(
    const std::shared_ptr<shared::ShopModule>& shopModule,
    const std::shared_ptr<OfferPanelDefDataGroup>& group, ui::OfferPanel* panel,
    core::UnityEventProvider* frames, std::shared_ptr<backend::SharedTimeContextService> sharedTime)
    : _OfferPanel(panel),
      _FrameEventProvider(frames),
      _SharedTimeContextService(std::move(sharedTime)),
      _TimerView(OfferProcessorPart<battle::TimerView>(panel)) {
    // Looks the offer up in the shop's offers tab by its id, since the expiry comes from the shop
    // item and not from the definitions. The module, the tab and its list may each be missing;
    // _OfferShopItem then stays empty and Process blanks the timer.
    const auto* list =
        shopModule ? shopModule->Shop().Tabs().TryGetValue(shared::ShopTabType::Offers) : nullptr;
    const std::string id = group ? group->OfferId() : std::string();
    if (!list || list->IsNull()) return;
    for (const auto& item : **list)
        if (item && item->ItemId.ValueOr(std::string()) == id) {
            _OfferShopItem = item;
            break;
        }
}

void OfferTimerInitProcessor::Process() {
    if (!_OfferShopItem || !_SharedTimeContextService) {
        // An offer no longer listed has no time to show; nothing of another offer's is left.
        if (_TimerView) _TimerView->SetTime(std::string());
        return;
    }
    // Measured against the shared time service's clock, not the device's. An offer that ended 5
    // seconds ago gives -5, which is raised to 0 so the countdown never starts negative.
    const double seconds =
        std::max((_OfferShopItem->ExpiredTime() - _SharedTimeContextService->UtcNow()).TotalSeconds(), 0.0);
    // The tick handler captures this reference instead of the processor, and tests it on each call
    // in case the view has gone.
    const engine::Ref<battle::TimerView> view = _TimerView;
    const auto show = [view](const rt::TimeSpan& left) {
        if (view)
            view->SetTime(
                core::Utils::GetColouredFormattedTimeHHMMSS(left, LobbyOffersUiService::kTimerZero));
    };
    // At once, so that an offer already over shows its zeros rather than the last offer's time.
    show(rt::TimeSpan::FromSeconds(seconds));
    _CurrentTimer = std::make_shared<ShopTimer>(_FrameEventProvider.get(), seconds, [] {});
    // The handler is added before Run, so no tick can come before it is listening. The timer's own
    // callback is empty: nothing here closes the panel when time runs out.
    _CurrentTimer->OnSecondTick.Add([show](const rt::TimeSpan& left, ShopTimer&) { show(left); });
    _CurrentTimer->Run();
}

void OfferTimerInitProcessor::Dispose() {
    // There is no timer when Process found no offer or was never called, so an early Dispose is
    // harmless.
    if (_CurrentTimer) _CurrentTimer->Dispose();
    _CurrentTimer = nullptr;
}

// Subscribes before the derived constructor has handed over its controllers. A selection that
// finds none is ignored, which also covers a panel whose widgets cannot be drawn.
OfferItemWidgetsInitProcessor::OfferItemWidgetsInitProcessor(
    core::CanvasGroupView* host, const std::shared_ptr<core::SignalBus>& signalBus)
    : _Host(host) {
    if (signalBus)
        _selected =
            signalBus->Subscribe<OfferItemSelectedSignal, &OfferItemWidgetsInitProcessor::OnSelected>(this);
}

// Position carries the meaning: the first controller serves ordinary items and the second serves
// equipment, so the functions that make the list must keep that order. A shorter list leaves the
// rest unset, and extra controllers are destroyed with the vector.
void OfferItemWidgetsInitProcessor::Keep(
    std::vector<std::unique_ptr<core::SignalListenerController>> controllers) {
    if (controllers.size() > 0) _ItemController = std::move(controllers[0]);
    if (controllers.size() > 1) _BodyPartController = std::move(controllers[1]);
}

void OfferItemWidgetsInitProcessor::Process() {
    if (_Host) _Host->SetActive(true, kOfferProcessorFade);
}

// The signal's item only decides which controller to refresh. Update receives no item, so what it
// draws has to be in the client data already; Select writes it there before firing.
void OfferItemWidgetsInitProcessor::OnSelected(const OfferItemSelectedSignal& signal) {
    auto& controller =
        signal.Item && OfferItemIsEquipment(*signal.Item) ? _BodyPartController : _ItemController;
    if (controller) controller->Update();
}

namespace {

// The arsenal's widgets read the client data from the context: without it there is nothing to draw.
bool OfferWidgetsCanDraw(const OfferWidgetInputs& in, const core::View* host) {
    return host && in.CoreContext && in.CoreContext->GetDataGroup<matchnet::ClientContextDataGroup>();
}

}  // namespace

OfferItemStatsInitProcessor::OfferItemStatsInitProcessor(ui::OfferPanel* panel, const OfferWidgetInputs& in)
    : OfferItemWidgetsInitProcessor(OfferProcessorPart<ui::StatsHost>(panel), in.SignalBus) {
    auto* host = OfferProcessorPart<ui::StatsHost>(panel);
    // Leaving early keeps the subscription but no controllers, so later selections do nothing
    // here, while Process still fades the host in.
    if (!OfferWidgetsCanDraw(in, host)) return;
    Keep(MakeOfferStatsControllers(StatsInputs{in.CoreContext, in.SignalBus, in.UiService,
                                               in.ResourceLoader.get(), host, in.Localization,
                                               in.ItemStatSettings}));
}

OfferItemAbilityInitProcessor::OfferItemAbilityInitProcessor(ui::OfferPanel* panel,
                                                             const OfferWidgetInputs& in)
    : OfferItemWidgetsInitProcessor(OfferProcessorPart<ui::SkillsHost>(panel), in.SignalBus) {
    auto* host = OfferProcessorPart<ui::SkillsHost>(panel);
    // The same rule as for the stats: without a host or client data the processor stays in place
    // but has nothing to update.
    if (!OfferWidgetsCanDraw(in, host)) return;
    Keep(MakeOfferAbilityControllers(AbilitiesInputs{in.CoreContext, in.SignalBus, in.UiService,
                                                     in.ResourceLoader.get(), host, in.Localization,
                                                     in.AbilityDefs}));
}

// The two card builders are plain pointers that this object does not own. They must live until
// Process has run; a null one means that its kind of card is skipped.
OfferContentInitProcessor::OfferContentInitProcessor(
    std::shared_ptr<matchnet::ClientContextDataGroup> clientData, BaseItemViewInitProcessor* small,
    BaseItemViewInitProcessor* premium, std::vector<OfferReward> items,
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<shared::InventoryModule> inventory,
    std::shared_ptr<OfferPanelDefDataGroup> group, ui::OfferPanel* panel,
    std::shared_ptr<core::IResourceLoaderService> resources)
    : _ClientData(std::move(clientData)),
      _InitProcessor(small),
      _PremiumInitProcessor(premium),
      _Items(std::move(items)),
      _SignalBus(std::move(signalBus)),
      _InventoryModule(std::move(inventory)),
      _Group(std::move(group)),
      _OfferContentView(OfferProcessorPart<OfferContentView>(panel)),
      _ResourceLoaderService(std::move(resources)) {}

// The offer's definition decides, not the item: the same id can be premium in one offer and
// ordinary in another. Null entries in the list are passed over.
bool OfferContentInitProcessor::IsPremium(const std::string& id) const {
    const auto offer = _Group ? _Group->ItemShopOfferDef : nullptr;
    if (!offer || !offer->PremiumItems) return false;
    const auto& premium = *offer->PremiumItems;
    return std::any_of(premium.begin(), premium.end(),
                       [&id](const rt::Nullable<std::string>& entry) { return entry && *entry == id; });
}

void OfferContentInitProcessor::Process() {
    auto* content = _OfferContentView.get();
    if (!content) return;
    const auto& inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    bool first = true;
    for (const auto& reward : _Items) {
        if (!reward) continue;
        // Null when the inventory has no item with this definition. The card is still made and can
        // be tapped, but selecting it clears the preview.
        const auto item = inventory ? shared::inventory::FirstWithDefId(*inventory, reward->Id()) : nullptr;
        const bool premium = IsPremium(reward->Id());
        // The same flag picks the builder here and the width in Add, so a premium card also takes
        // its two slot units.
        auto* builder = premium ? _PremiumInitProcessor : _InitProcessor;
        auto* widget = builder ? builder->Process(*reward) : nullptr;
        if (!widget) continue;
        if (!content->Add(widget, premium)) {
            // No row holds it: it would stay under the content for the rest of the scene.
            engine::Object::Destroy(widget->gameObject());
            continue;
        }
        // Only cards that found a place are remembered, so Select never works on one that was just
        // destroyed.
        _Widgets.emplace_back(widget);
        const engine::Ref<core::ViewsContainer> self(widget);
        // The handler captures this, so the flag is tested before any member is used. The widget
        // is held as a reference because it can be destroyed while the processor lives on.
        SetRewardCardClick(*widget, [this, alive = std::weak_ptr<bool>(_Alive), self, item] {
            if (const auto live = alive.lock(); live && *live && self) Select(self.get(), item);
        });
        // This is the first card actually placed, which need not be the first reward: rewards with
        // no widget or no room have already been skipped.
        if (first) Select(widget, item);
        first = false;
    }
    // Loaded and added after the cards, so that the empty slots take only the units left over.
    // Without the template the rows simply end early.
    const auto* empty = _ResourceLoaderService
                            ? _ResourceLoaderService->LoadResource<OfferEmptyItemView>(kEmptyItemPath)
                            : nullptr;
    if (empty) content->FillWithEmpty(*empty);
}

void OfferContentInitProcessor::Select(core::ViewsContainer* widget,
                                       const std::shared_ptr<shared::protocol::Item>& item) {
    // Sets every card's frame, not just the new one, so the previous selection is switched off
    // without having to be remembered. A null widget would switch all of them off.
    for (const auto& each : _Widgets)
        if (each)
            if (auto* frame = each->GetView<battle::equipment::SelectFrameView>())
                frame->SetActive(each.get() == widget, kOfferProcessorFade);
    // The preview data is written before the signal is fired, because the stats and ability
    // widgets redraw from it. Equipment goes into the body part slot and other items into the item
    // slot; an item that is missing or cannot be previewed clears both.
    if (_ClientData) {
        if (item && matchnet::ClientDataUtils::CanBePreviewed(*item)) {
            const auto groupDef = shared::inventory::GroupDefOf(*item);
            if (shared::inventory::GroupOf(groupDef.get()).starts_with("Equipment")) {
                if (_ClientData->PreviewedBodyPartData) _ClientData->PreviewedBodyPartData->Item = item;
            } else if (_ClientData->PreviewedItemData) {
                _ClientData->PreviewedItemData->Item = item;
            }
        } else {
            if (_ClientData->PreviewedBodyPartData) _ClientData->PreviewedBodyPartData->Item = nullptr;
            if (_ClientData->PreviewedItemData) _ClientData->PreviewedItemData->Item = nullptr;
        }
    }
    // A card whose item the player does not hold has nothing to preview, draw or describe.
    if (item && _SignalBus) _SignalBus->FireSignal(OfferItemSelectedSignal{item});
}

void OfferContentInitProcessor::Dispose() {
    *_Alive = false;
    // Click handlers from the cards being removed hold the old flag and stay dead, while the fresh
    // one lets Process run again on this same object.
    _Alive = std::make_shared<bool>(true);
    // The content view destroys the cards and fillers; clearing the list afterwards only drops
    // this object's references to them.
    if (auto* content = _OfferContentView.get()) content->Clear();
    _Widgets.clear();
}

}  // namespace fox::menu
