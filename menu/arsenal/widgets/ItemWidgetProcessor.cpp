/*
 * Holds the shared steps that write one part of a card each: count, icon, name, frames, level,
 * lock, equipped mark and click. The derived processors call them in their own order and override
 * the questions they ask, such as IsViewSelected or IsViewLocked, whose defaults here are mostly a
 * plain no. The steps accept a card without the view they look for and then do nothing. Clicks are
 * built as functions that get the signal bus only when they fire.
 */
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"

#include <algorithm>
#include <utility>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/ui/CanvasGroupView.h"
#include "match-network/protocol/definitions/ItemStateExtension.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/widgets/IconRenderer.h"
#include "runtime/Format.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

constexpr float kCardFade = ui::ViewExtensions::kFadeDuration;

// Switches the object at once, while FadeCardView changes it over kCardFade. Both accept null, so
// callers can pass a view lookup straight in.
void ShowCardObject(core::View* view, bool active) {
    if (view)
        if (auto* object = view->gameObject()) object->SetActive(active);
}

void FadeCardView(core::CanvasGroupView* view, bool active) {
    if (view) view->SetActive(active, kCardFade);
}

}  // namespace

// Matches a whole entry, so "Weapon" is not found in an entry that merely contains it. An item
// without a group definition is in no group.
bool ItemGroupHas(const shared::protocol::Item* item, const std::string& entry) {
    auto group = ItemDefinition<shared::ItemGroupDef>(item);
    if (!group) return false;
    const auto& groups = group->GroupArray();
    return std::find(groups.begin(), groups.end(), entry) != groups.end();
}

// The cast gives null for a view that is not an ItemWidgetView, so the steps below test the view
// before they use it.
ItemWidgetProcessorBase::ItemWidgetProcessorBase(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                                                 std::shared_ptr<core::SignalBus> signalBus,
                                                 std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                                 core::ViewsContainer* view)
    : ClientData(std::move(clientData)),
      SignalBus(std::move(signalBus)),
      ResourceLoader(std::move(resourceLoader)),
      _View(dynamic_cast<ui::ItemWidgetView*>(view)) {}

// The first matching group wins, so an item listed as both Consumable and Weapon sends the
// consumable signal. An item of none of the groups gets an empty signal, which FireClick handles.
ItemWidgetProcessorBase::ClickSignal ItemWidgetProcessorBase::GetClickSignal(const ItemPtr& item) {
    if (ItemGroupHas(item.get(), "Consumable"))
        return [item](core::SignalBus& bus) { bus.FireSignal(ui::ConsumableClickSignal{item}); };
    if (ItemGroupHas(item.get(), "Weapon"))
        return [item](core::SignalBus& bus) { bus.FireSignal(ui::WeaponClickSignal{item}); };
    // The group is kept as a bare pointer, which holds because the callers pass string literals
    // that live as long as the program. Pass no temporary text here.
    const auto slot = [item](std::int32_t id, const char* group) -> ClickSignal {
        return [item, id, group](core::SignalBus& bus) {
            bus.FireSignal(BodyPartSlotClickSignal(id, group, item));
        };
    };
    if (ItemGroupHas(item.get(), "Helmet")) return slot(0, "Equipment/Helmet");
    // The slot ids do not follow the order of the tests: helmet is 0, body is 1 and legs are 2.
    if (ItemGroupHas(item.get(), "Legs")) return slot(2, "Equipment/Legs");
    if (ItemGroupHas(item.get(), "Body")) return slot(1, "Equipment/Body");
    return {};
}

bool ItemWidgetProcessorBase::IsViewSelected(const ItemPtr&) {
    return false;
}

// An item without unlock data counts as unlocked; only data that says otherwise locks it.
bool ItemWidgetProcessorBase::IsViewLocked(const ItemPtr& item) {
    auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
    return unlock && !unlock->IsUnlocked;
}

bool ItemWidgetProcessorBase::IsProgressActive(const ItemPtr&) {
    return false;
}

bool ItemWidgetProcessorBase::IsItemEquipped(const EquipPtr&, const ItemPtr&) {
    return false;
}

// On the early return lockedLevel keeps its old value, so the caller has to set it beforehand.
bool ItemWidgetProcessorBase::IsLockedByClientLevel(const ItemPtr& item, std::int32_t& lockedLevel) {
    if (!item || !ClientData->ExperienceData) return false;
    return matchnet::protocol::ItemStateExtension::IsItemLockedByLevel(
        item.get(), *ClientData->ExperienceData, lockedLevel);
}

ItemWidgetProcessorBase::ItemPtr ItemWidgetProcessorBase::GetPreviewedItem() {
    return ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
}

// Items without amount data have their count faded out and its text left alone. Amount 0 is
// written as "-" and amount 3 as "x3".
void ItemWidgetProcessorBase::ProcessCount(const ItemPtr& item) {
    auto* view = View();
    if (!view) return;
    auto amount = item ? item->GetData<shared::protocol::AmountData>() : nullptr;
    FadeCardView(view->GetView<ui::ItemCountCanvasView>(), amount != nullptr);
    if (auto* data = view->GetView<ui::ItemWidgetDataView>())
        ShowCardObject(data->GetView<ui::CurrencyImageView>(), false);
    if (!amount) return;
    if (auto* text = view->GetView<ui::ItemCountStandardTextView>())
        text->set_Text(amount->Amount == 0 ? std::string("-") : "x" + std::to_string(amount->Amount));
}

// A missing definition disables the image and clears its sprite, so the icon of an earlier item
// does not stay on the card.
void ItemWidgetProcessorBase::ProcessIcon(const shared::ItemIconDef* iconDef) {
    auto* icon = View() ? View()->GetView<ui::ItemIconView>() : nullptr;
    if (!icon || !icon->Image()) return;
    icon->Image()->set_enabled(iconDef != nullptr);
    icon->Image()->set_sprite(iconDef ? ui::ViewExtensions::LoadIcon(iconDef->IconPath.ValueOr(std::string()))
                                      : nullptr);
}

// With a null item nothing is rendered, and the callback runs before this method returns.
// Otherwise it runs when the renderer reports, so callers must accept both timings.
void ItemWidgetProcessorBase::ProcessIconRender(const ItemPtr& item, std::function<void()> onRenderEnd) {
    if (!item) {
        if (auto* view = View())
            for (auto* icons : view->GetViews<ui::ItemIconStatesContainer>()) icons->SetState(std::string());
        if (onRenderEnd) onRenderEnd();
        return;
    }
    // Stays empty when the caller gave no callback, so the renderer is not handed a wrapper around
    // an empty function, whose call would throw.
    IconRenderer::ResultAction onResult;
    if (onRenderEnd)
        onResult = [alive = AliveToken(),
                    onRenderEnd = std::move(onRenderEnd)](const std::shared_ptr<matchnet::RenderResult>&) {
            // The processor may be gone when the render ends, and the callback usually holds its
            // this pointer. The result itself is not looked at.
            if (!alive.expired()) onRenderEnd();
        };
    IconRenderer::RenderIcon(item, *SignalBus, *ClientData, View(), std::move(onResult));
}

void ItemWidgetProcessorBase::ProcessItemName(const shared::ItemVisualNameDef* visualNameDef) {
    auto* name = View() ? View()->GetView<ui::ItemStandardNameView>() : nullptr;
    if (name) name->set_Text(visualNameDef ? visualNameDef->Name.ValueOr(std::string()) : std::string());
}

// Asks the subclass and passes the answer to the bool overload. Pass the shared pointer and not a
// raw one, as a raw pointer would convert to bool and select that overload.
void ItemWidgetProcessorBase::ProcessSelectionFrame(const ItemPtr& item) {
    ProcessSelectionFrame(IsViewSelected(item));
}

void ItemWidgetProcessorBase::ProcessSelectionFrame(bool isSelected) {
    if (auto* view = View()) FadeCardView(view->GetView<battle::equipment::SelectFrameView>(), isSelected);
}

void ItemWidgetProcessorBase::ProcessDeleteFrame(bool toBeDeleted) {
    if (auto* view = View()) FadeCardView(view->GetView<ui::DeleteFrameView>(), toBeDeleted);
}

// The level text needs level data, while the canvas depends on the maximum alone: it is shown for
// a maximum of 2 and hidden for 1 or for no definition.
void ItemWidgetProcessorBase::ProcessLevel(const ItemPtr& item, const shared::ItemMaxLevelDef* maxLevelDef,
                                           bool /*isBottomPosition*/) {
    auto* view = View();
    auto* canvas = view ? view->GetView<ui::ItemLevelCanvasView>() : nullptr;
    if (!canvas) return;
    const std::int32_t maxLevel = maxLevelDef ? maxLevelDef->MaxLevel : 0;
    auto level = item ? item->GetData<shared::protocol::LevelData>() : nullptr;
    if (auto* text = view->GetView<ui::ItemLevelTextView>(); level && text) {
        text->set_Text(rt::Format("{0}", level->Level));
        if (auto* max = view->GetView<ui::ItemMaxLevelTextView>()) max->set_Text(rt::Format("{0}", maxLevel));
    }
    ShowCardObject(canvas, maxLevel > 1);
}

void ItemWidgetProcessorBase::ProcessLock(const ItemPtr& item) {
    ProcessLock(IsViewLocked(item));
}

// Process calls this through its render callback, so the overlay changes after the icon is done.
void ItemWidgetProcessorBase::ProcessLock(bool isLocked) {
    if (auto* view = View()) FadeCardView(view->GetView<ui::LockedItemView>(), isLocked);
}

// The default IsItemEquipped answers false, so the mark is hidden unless a subclass overrides it.
void ItemWidgetProcessorBase::ProcessEquip(const EquipPtr& itemEquip, const ItemPtr& item) {
    if (auto* view = View())
        ShowCardObject(view->GetView<ui::ItemIsEquippedImageView>(), IsItemEquipped(itemEquip, item));
}

void ItemWidgetProcessorBase::SetClick(std::function<void()> onClick) {
    auto* view = View();
    auto* button = view ? view->ButtonStatesController() : nullptr;
    if (!button) return;
    // Dispose has to come before AddListener, so that it acts on what an earlier fill left behind
    // and not on the new listener.
    button->Dispose();
    button->AddListener(std::move(onClick));
}

// Takes an empty signal as well: the bus is then given a null dynamic signal instead of calling a
// function that holds nothing.
void ItemWidgetProcessorBase::FireClick(const ClickSignal& signal) {
    if (signal)
        signal(*SignalBus);
    else
        SignalBus->FireDynamicSignal(nullptr);
}

}  // namespace fox::menu
