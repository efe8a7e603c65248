#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ItemsService.h"
#include "menu/purchases/IAPService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/modules/iap/IAPShopModule.h"
#include "shared-logic/records/StorePurchaseReceipt.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::menu::purchases {

// Turns a paid store purchase into goods: it has the store purchase made through the in-app purchase
// service and, once the store reports it paid, issues the rules command IAPShopModule.PurchaseIAP with
// the pack and the store's receipt (the back-end grants the pack only for a genuine, unused receipt of
// its product). A purchase the store delivers unasked (restored after a restart, promoted) goes to
// the pack whose store product it is, and is completed with the store once its command is issued.
// It reports the currencies of every pack bought to analytics.
class IAPShopService final : public core::CoreContextService {
    FOX_CLASS(IAPShopService, "Features.Menu.IAPShop.IAPShopService", core::CoreContextService)
    FOX_DEPENDENCIES(IAPShopService, FOX_DEPENDENCY(_IAPService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ItemsService))
public:
    // Buys the pack `purchaseId` as the store product `productId`; `callback` is called once, true
    // after a paid purchase whose command is issued, false after a failure.
    void Purchase(const std::string& productId, const std::string& purchaseId,
                  std::function<void(bool)> callback);

    // The store's receipt text as the rules' record; fields it lacks stay null. Never logged.
    static std::shared_ptr<shared::StorePurchaseReceipt> ReadReceipt(const std::string& receipt);

    void Load() override;
    void Unload() override;

private:
    void Grant(const std::string& packId, const platform::store::PurchaseEvent& purchase);
    void OnUnaskedPurchase(const std::string& productId, const platform::store::PurchaseEvent& purchase);
    void OnPackBought(const std::string& packId);

    std::shared_ptr<IAPService> _IAPService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<shared::IAPShopModule> _IAPShopModule;
    rt::ScopedSubscription _PackBought;
};

}  // namespace fox::menu::purchases
