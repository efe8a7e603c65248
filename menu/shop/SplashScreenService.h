#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "menu/shop/OfferService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/records/ShopItem.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/ImageView.h"

namespace fox::engine {
class Sprite;
}
namespace fox::shared {
class ShopModule;
}

namespace fox::menu {

// The splash panel's picture.
class OfferSplashImageView final : public ui::ImageView {
    FOX_CLASS(OfferSplashImageView, "OfferSplashImageView", ui::ImageView)
};

// One offer's splash: its shop item and picture.
struct SplashScreenItem {
    std::shared_ptr<shared::ShopItem> ShopItem;
    engine::Sprite* Sprite = nullptr;
    std::string OfferId() const { return ShopItem ? ShopItem->ItemId.ValueOr(std::string()) : std::string(); }
};

// A full-screen picture of each current offer, once a run, one after the other; accepting one
// opens its offer and drops the rest until the offers are rebuilt.
class SplashScreenService final : public core::MenuContextService {
    FOX_CLASS(SplashScreenService, "Menu.Features.Shop.SplashScreenService", core::MenuContextService)
    FOX_DEPENDENCIES(SplashScreenService, FOX_DEPENDENCY(_UIService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_OfferGlobalService))
public:
    static constexpr int kShownSortingOrder = 101;

    void Load() override;
    void Unload() override;

    const std::deque<SplashScreenItem>& Queue() const { return _SplashScreenItems; }

private:
    void OnShopUpdated(shared::ShopTabType tab);
    void ShowNext();
    void OnClose();
    void OnAccept();
    void ShowPanel(bool shown);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UIService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Keeps the viewed splashes for the run, across menu scenes.
    std::shared_ptr<OfferGlobalService> _OfferGlobalService;
    std::shared_ptr<shared::ShopModule> _ShopModule;
    std::deque<SplashScreenItem> _SplashScreenItems;
    engine::Ref<ui::OfferSplashScreenPanel> _SplashScreenPanel;
    SplashScreenItem _CurrentItem;
    rt::ScopedSubscription _shopUpdated;
};

// The splash panel's picture and its accept and close buttons.
void AddSplashScreenParts(ui::OfferSplashScreenPanel& panel);

}  // namespace fox::menu
