/*
 * Turns a shop pack into item cards on screen. An entry's key is looked up in the client's shared
 * inventory, a card is copied from a widget template into the view's container, and the item's
 * definitions supply rarity, header, count and icon. OneItemOfferView reads only the first entry
 * and also sets the pack's picture and label; FourItemOfferView spreads the entries over its
 * containers. Fill a view once: each call adds new cards and removes none.
 */
#include "menu/shop/OfferViews.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

// An empty result stands for missing shared data, a missing inventory or an item not found there;
// both views test for it before they fill a card.
std::shared_ptr<shared::protocol::Item> OfferItemOf(const matchnet::ClientContextDataGroup& data,
                                                    const std::string& key) {
    const auto& shared = data.InventorySharedData;
    return shared && shared->Inventory ? shared::inventory::FirstWithDefId(*shared->Inventory, key) : nullptr;
}

// A card of the widget template under `parent`; null without the template.
ui::ItemWidgetView* OfferWidgetUnder(const core::ResourceAsset& asset, engine::Transform* parent) {
    auto* prefab = engine::Resources::Load<engine::GameObject>(asset.FullPath());
    if (!prefab || !parent) {
        core::ConsoleLog::LogError("No item widget template " + asset.FullPath());
        return nullptr;
    }
    // The copy lives in the scene under `parent` and the caller gets a bare pointer, null too when
    // the template carries no ItemWidgetView.
    auto* copy = engine::Object::Instantiate(prefab, parent);
    return copy->GetComponent<ui::ItemWidgetView>();
}

// Rarity, header, the card button off, the count (currencies with their small icon) and the icon.
void FillOfferWidget(ui::ItemWidgetView& widget, const std::shared_ptr<shared::protocol::Item>& item,
                     int amount, bool upgradable) {
    const auto rarity = item ? shared::inventory::DefinitionOf<shared::ItemRarityDef>(*item) : nullptr;
    ui::ViewExtensions::ProcessRarity(&widget, rarity.get());
    const auto visual = item ? shared::inventory::DefinitionOf<shared::ItemVisualNameDef>(*item) : nullptr;
    if (visual) ui::ViewExtensions::ProcessItemHeader(&widget, visual->Name.ValueOr(std::string()));
    ui::ViewExtensions::ProcessCardButton(&widget, false);
    const auto group = item ? shared::inventory::GroupDefOf(*item) : nullptr;
    const auto icon = item ? shared::inventory::DefinitionOf<shared::ItemIconDef>(*item) : nullptr;
    const std::string iconPath = icon ? icon->IconPath.ValueOr(std::string()) : std::string();
    // The word is searched for anywhere in the group text, so a longer group name that holds it
    // counts as well. Other items pass null and get no small icon beside the count.
    const bool currency = group && group->Group.ValueOr(std::string()).find("Currency") != std::string::npos;
    ui::ViewExtensions::ProcessCount(&widget, amount, upgradable,
                                     currency ? ui::ViewExtensions::LoadIcon(iconPath) : nullptr);
    if (auto* icons = widget.GetView<ui::ItemIconStatesContainer>())
        icons->SetIcon(ui::ViewExtensions::LoadIcon(iconPath), "Shop");
}

}  // namespace

void OneItemOfferView::FillOffer(const matchnet::ClientContextDataGroup& clientData, core::SignalBus&,
                                 const shared::ItemPackDef& packDef,
                                 const shared::ItemShopGroupDef& groupDef) {
    // This view depends on the first entry alone; a pack without one leaves it as it was, before
    // any card is made.
    if (!packDef.Content || packDef.Content->empty() || !packDef.Content->front()) return;
    const auto& entry = *packDef.Content->front();
    const std::shared_ptr<shared::protocol::Item> item =
        OfferItemOf(clientData, entry.Key.ValueOr(std::string()));
    ui::ItemWidgetView* widget =
        OfferWidgetUnder(core::ResourceAssetsLibrary::ItemWidgetMedium, ItemContainer.get());
    if (auto* image = GetView<ui::OneOfferImageView>(); image && image->Image())
        image->Image()->set_sprite(ui::ViewExtensions::LoadIcon(packDef.Id.ValueOr(std::string())));
    if (auto* label = GetView<ui::ShopItemLabelView>()) {
        std::string text = groupDef.Label.ValueOr(std::string());
        // toupper needs a value that fits an unsigned char. A byte of a multi-byte character can
        // be a negative char, and passing that directly would be undefined behaviour.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        label->set_Text(text);
    }
    // Without the item the card gets neither rarity nor header, and nothing else.
    if (!widget || !item) return;
    // Only a price above zero makes the count upgradable; an item without ItemUpgradeDef, or with
    // a price of 0, does not.
    const auto upgrade = shared::inventory::DefinitionOf<shared::ItemUpgradeDef>(*item);
    FillOfferWidget(*widget, item, entry.Value, upgrade && upgrade->UpgradePrice > 0);
}

void FourItemOfferView::FillOffer(const matchnet::ClientContextDataGroup& clientData, core::SignalBus&,
                                  const shared::ItemPackDef& packDef, const shared::ItemShopGroupDef&) {
    if (!packDef.Content) return;
    // The index is both the entry's place in the pack and its container, so a skipped entry leaves
    // its own place empty and later ones do not move up: with the item at index 1 missing, the
    // next still goes to container 2.
    for (std::size_t i = 0; i < packDef.Content->size(); ++i) {
        const auto& entry = (*packDef.Content)[i];
        const std::string key = entry ? entry->Key.ValueOr(std::string()) : std::string();
        const std::shared_ptr<shared::protocol::Item> item = OfferItemOf(clientData, key);
        if (!item) {
            core::ConsoleLog::LogError("Can find offer for: <b>" + key + "</b>");
            continue;
        }
        if (i >= _Containers.size()) break;
        ui::ItemWidgetView* widget = OfferWidgetUnder(i == 0 ? core::ResourceAssetsLibrary::ItemWidgetBig
                                                             : core::ResourceAssetsLibrary::ItemWidgetSmall,
                                                      _Containers[i].get());
        if (!widget) continue;
        if (auto* rect = widget->GetComponent<engine::RectTransform>()) {
            // Anchors at the opposite corners with zero offsets stretch the card over its whole
            // container, whatever size the template had.
            rect->set_anchorMin({0, 0});
            rect->set_anchorMax({1, 1});
            rect->set_pivot({0.5f, 0.5f});
            rect->set_offsetMin({0, 0});
            rect->set_offsetMax({0, 0});
        }
        FillOfferWidget(*widget, item, entry->Value, false);
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::IOfferable)
FOX_TYPE(fox::menu::OneItemOfferView)
FOX_TYPE(fox::menu::FourItemOfferView)
