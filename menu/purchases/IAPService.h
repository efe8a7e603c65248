#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/ABTestingService.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/purchases/ICurrencyCodesProvider.h"
#include "menu/purchases/PurchaseSignals.h"
#include "platform/store/IStorePurchasing.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu::purchases {

// The client's one gateway to the store: it initialises the store with the product catalogue (every
// product also as its "test_" price-test twin), answers price questions, makes one purchase at a
// time and turns the store's answers into a success or failure callback. It knows nothing of what a
// product grants: a purchase the store delivers with none in progress (restored after a restart,
// promoted in the store) stays pending with the store and goes to UnaskedPurchase, whose handler
// completes it (CompletePurchase) once it has granted its goods. A purchase the store leaves
// unanswered for kPurchaseTimeoutSeconds (unscaled) fails with CriticalFailure; a late answer is then
// an unasked one. Receipts are never logged.
class IAPService final : public core::CoreContextService,
                         public menu::IAPService,
                         public platform::store::IStoreListener {
    FOX_CLASS(IAPService, "Nimbus.Iap.IAPService", core::CoreContextService, menu::IAPService)
    FOX_DEPENDENCIES(IAPService, FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_ABTestingService),
                     FOX_DEPENDENCY(_CurrencyCodesProvider), FOX_DEPENDENCY(_Store))
public:
    static constexpr const char* TestPrefix = "test_";
    static constexpr const char* DefaultCurrency = "USD";
    static constexpr double kPurchaseTimeoutSeconds = 120;

    enum class ErrorCode : std::int32_t {
        PurchasingNotInitialized = 0,
        OtherPurchaseInProgress = 1,
        ProductNotFound = 2,
        CriticalFailure = 3,
        UserCancelled = 5,
    };
    using SuccessCallback =
        std::function<void(const std::string& productId, const platform::store::PurchaseEvent&)>;
    using FailCallback = std::function<void(ErrorCode)>;

    struct Purchase {
        SuccessCallback OnSuccess;
        FailCallback OnFail;
        // Without the "test_" prefix.
        std::string ProductId;
        double StartedAt = 0;  // unscaled seconds
    };

    bool Initialized() const { return _Controller != nullptr; }
    rt::Event<>& InappsInitialized() { return _InappsInitialized; }
    // Who handles a purchase the store delivered with none in progress: given the product id
    // (without "test_") and the purchase, it completes the purchase with CompletePurchase once its
    // goods are granted, or leaves it pending with the store. Those delivered before there was a
    // handler (the store delivers at its start, before the in-app shop service loads) go to it now.
    using UnaskedHandler =
        std::function<void(const std::string& productId, const platform::store::PurchaseEvent&)>;
    void SetUnaskedPurchaseHandler(UnaskedHandler handler);

    void BuyProduct(const std::string& productId, SuccessCallback onSuccess, FailCallback onFail);
    // Completes with the store a purchase handed to UnaskedPurchase.
    void CompletePurchase(const platform::store::PurchaseEvent& purchase);
    rt::Decimal GetPrice(const std::string& productId) const override;
    std::string GetProductCurrencyCode(const std::string& productId) const override;
    // The store's price text; nothing for an unknown product.
    std::optional<std::string> GetTextPrice(const std::string& productId) const;
    // The store's product of an id (the "test_" twin falling back to the ordinary product); null
    // before the store is initialised (logged) or for an unknown id.
    const platform::store::Product* FindProduct(const std::string& productId) const;
    const std::optional<Purchase>& CurrentPurchase() const { return _CurrentPurchase; }

    void OnInitialized(platform::store::IStoreController& controller) override;
    void OnInitializeFailed(platform::store::InitializationFailureReason reason) override;
    platform::store::PurchaseProcessingResult ProcessPurchase(
        const platform::store::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const platform::store::Product& product,
                          platform::store::PurchaseFailureReason reason) override;

    void Load() override;
    void Unload() override;

private:
    std::string WithPriceTest(const std::string& productId) const;
    void OnPriceRequest(const std::shared_ptr<PriceRequestSignal>& signal);
    void Answer(const PriceRequestSignal& signal) const;
    void CheckTimeout();

    engine::Ref<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<backend::ABTestingService> _ABTestingService;
    std::shared_ptr<ICurrencyCodesProvider> _CurrencyCodesProvider;
    std::shared_ptr<platform::store::IStorePurchasing> _Store;
    platform::store::IStoreController* _Controller = nullptr;
    std::optional<Purchase> _CurrentPurchase;
    rt::Event<> _InappsInitialized;
    rt::ScopedSubscription _Timeout;
    UnaskedHandler _UnaskedPurchase;
    std::vector<platform::store::PurchaseEvent> _Unhandled;
};

}  // namespace fox::menu::purchases
