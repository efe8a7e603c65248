#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "shared-logic/data/Item.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/notifications/ItemsPoolData.h"
#include "ui/notifications/PopupBase.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// The buy confirmation: the item's card, name, count and price in its currency.
class BuyItemPopup final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(BuyItemPopup, "GlobalNotification.Popups.BuyItemPopup.BuyItemPopup",
              ui::GlobalNotification::PopupBase)
    FOX_DEPENDENCIES(BuyItemPopup, FOX_DEPENDENCY(ClientData), FOX_DEPENDENCY(_ResourceLoaderService))
public:
    static constexpr const char* kDefaultCurrency = "CURRENCY_HARD";

    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    engine::Ref<engine::Text> _CountText;
    engine::Ref<engine::Text> _NameText;
    engine::Ref<engine::Text> _PriceText;
    engine::Ref<engine::Image> _Ico;
    engine::Ref<ui::ItemWidgetView> _ItemWidgetView;
    std::shared_ptr<shared::protocol::Item> _Item;
    std::int32_t _Price = 0;
    std::int32_t _Count = 0;

    void Awake() override { InjectFromGlobalContainer(); }
    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) override;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        remap(_CountText);
        remap(_NameText);
        remap(_PriceText);
        remap(_Ico);
        remap(_ItemWidgetView);
    }
};

// What a case may give: a small card per item, currencies first, then by falling rating and rarity.
// Kept by the case's contents in the widget pool, so a second preview shows the cards of the first.
class CasePreviewPopupController final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(CasePreviewPopupController, "GlobalNotification.CasePreviewPopupController",
              ui::GlobalNotification::PopupBase)
    FOX_DEPENDENCIES(CasePreviewPopupController, FOX_DEPENDENCY(_ClientData),
                     FOX_DEPENDENCY(_ItemWidgetPoolService))
public:
    // More cards than this do not fit: the list is scrolled to its top.
    static constexpr std::size_t kVisibleCards = 7;

    engine::Ref<engine::GameObject> _Container;
    engine::Ref<engine::ScrollRect> _ScrollRect;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<ui::GlobalNotification::ItemWidgetPoolService> _ItemWidgetPoolService;
    std::shared_ptr<ui::GlobalNotification::ItemsPoolData> _ItemsPoolData;
    std::vector<ui::GlobalNotification::PooledItem<ui::ItemWidgetView>> _PooledItems;

    void Awake() override { Created(); }
    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) override;
    void OnDestroy() override;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        remap(_Container);
        remap(_ScrollRect);
    }

private:
    void Created();
    void Fill();

    // Copied by value from its template: the bus is left by this pop-up's identity, not a handle.
    bool created_ = false;
};

}  // namespace fox::menu
