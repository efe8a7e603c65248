#pragma once

#include <functional>
#include <string>

#include "runtime/Decimal.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::menu::purchases {

// A store price as the shop, offer and item widgets show it: "1 488.99 USD", " 999.00 USD" (the
// pattern's space is always written, two decimals always shown).
struct IAPPriceContainer {
    FOX_STRUCT(IAPPriceContainer, "Common.FromLibrary.IAPService.IAPPriceContainer")
    rt::Decimal Price;
    std::string CurrencyCode;
    std::string ToString() const;
};

// A purchase the analytics are not to count (a test purchase among them); the developer flags lock
// analytics on it.
struct TestPurchaseCompleteSignal {
    FOX_STRUCT(TestPurchaseCompleteSignal, "FG.Analytics.TestPurchaseCompleteSignal")
};

// Asks the in-app purchase service for a product's price; answered once, at once or when the store
// has initialised.
class PriceRequestSignal final : public rt::Object {
    FOX_CLASS(PriceRequestSignal, "Common.FromLibrary.IAPService.PriceRequestSignal", rt::Object)
public:
    PriceRequestSignal() : Guid(rt::Guid::NewGuid()) {}
    PriceRequestSignal(std::string productId, std::function<void(const IAPPriceContainer&)> callback)
        : Guid(rt::Guid::NewGuid()), ProductId(std::move(productId)), Callback(std::move(callback)) {}

    rt::Guid Guid;
    std::string ProductId;
    std::function<void(const IAPPriceContainer&)> Callback;

    friend bool operator==(const PriceRequestSignal& a, const PriceRequestSignal& b) {
        return a.Guid == b.Guid;
    }
};

// The developer tools' release of the in-app purchase service: as if the store had initialised.
struct DevReleaseIappService {
    FOX_STRUCT(DevReleaseIappService, "DevReleaseIappService")
};

// One completed store purchase.
struct PurchaseInfo {
    FOX_STRUCT(PurchaseInfo, "PurchaseInfo")
    std::string ProductId;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    // The store's receipt text, for analytics: never logged.
    std::string Receipt;
    rt::Decimal LocalizedPrice;
};

// Fired once per completed store purchase, after its goods' command.
struct PendingPurchaseSignal {
    FOX_STRUCT(PendingPurchaseSignal, "PendingPurchaseSignal")
    purchases::PurchaseInfo PurchaseInfo;
};

}  // namespace fox::menu::purchases
