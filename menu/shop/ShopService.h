#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "core/localization/ILocalization.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/purchases/IAPShopService.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/OfferSettings.h"
#include "menu/shop/TabControllerBase.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/tabs/ScrollTabGroup.h"

namespace fox::shared {
class ShopModule;
}

namespace fox::menu {

// The shop panel's tabs, each kept in step with the rules' shop module; it opens the shop at a
// requested tab and hands real-money purchases to the in-app shop service. It never changes the
// profile itself: what a card buys goes out as rules signals.
class ShopService final : public core::MenuContextService {
    FOX_CLASS(ShopService, "Menu.Features.Shop.ShopService", core::MenuContextService)
    FOX_DEPENDENCIES(ShopService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_Localization), FOX_DEPENDENCY(_WalletService),
                     FOX_DEPENDENCY(_IAPShopService), FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_ClientContextDataGroup), FOX_DEPENDENCY(_SharedTimeContextService),
                     FOX_DEPENDENCY(_FrameEventProvider))
public:
    ShopService();
    ~ShopService() override;

    void Load() override;
    void Unload() override;

    void ConstructTabControllers(ui::ShopPanel* shopPanel);

    const std::map<shared::ShopTabType, std::unique_ptr<TabControllerBase>>& TabControllers() const {
        return _TabControllers;
    }
    ui::ScrollTabGroup* ShopScroll() const { return _ShopScroll.get(); }

private:
    void OnShopUpdated(shared::ShopTabType tab);
    void UpdateOne(shared::ShopTabType key, TabControllerBase& controller);
    // Runs the action once the current frame is over.
    void WaitForFrame(std::function<void()> action);
    void BuyIapHandler(const ui::TryBuyIapRequestSignal& signal);
    void OnToShop(const ui::ToShopClickSignal& signal);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<WalletService> _WalletService;
    std::shared_ptr<purchases::IAPShopService> _IAPShopService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;

    engine::Ref<ui::ScrollTabGroup> _ShopScroll;
    std::shared_ptr<shared::ShopModule> _ShopModule;
    std::map<shared::ShopTabType, std::unique_ptr<TabControllerBase>> _TabControllers;
    std::shared_ptr<OfferPrioritySettings> _OfferPrioritySettings;
    std::vector<std::function<void()>> _EndOfFrame;
    rt::ScopedSubscription _endOfFrame;
    rt::ScopedSubscription _shopUpdated;  // last: it ends before what the handler uses
};

}  // namespace fox::menu
