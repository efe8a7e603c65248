#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Decimal.h"
#include "runtime/Object.h"

namespace fox::platform::store {

enum class ProductType : std::uint8_t { Consumable, NonConsumable, Subscription };

// One product of the catalogue the client initialises the store with.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // (the product's id in one store, that store's name); none: the id is the same everywhere.
    std::vector<std::pair<std::string, std::string>> storeIds;
};

// What the store says of a product, in the player's own currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    rt::Decimal localizedPrice;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    // Of the product's latest purchase: the store's receipt (its JSON text) and transaction; empty
    // before one.
    std::string receipt;
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

enum class InitializationFailureReason : std::uint8_t {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
    Unknown,
};

enum class PurchaseFailureReason : std::uint8_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// The reason's name ("UserCancelled").
const char* NameOf(PurchaseFailureReason reason);

// What the client answers for a paid purchase: done with it, or keep it until it confirms.
enum class PurchaseProcessingResult : std::uint8_t { Complete, Pending };

// A paid purchase: the product with the purchase's receipt and transaction.
struct PurchaseEvent {
    Product purchasedProduct;
};

// The store once initialised: its products, purchases, and the confirmation of a pending one.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<Product>& Products() const = 0;
    // Null for an id the store does not have.
    virtual const Product* WithID(const std::string& id) const = 0;
    // The answer comes later to the listener: ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Completes a purchase the listener left pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The client's side of the store: the outcome of the initialisation and the answers to purchases,
// some of which (restored after a restart, promoted in the store) come unasked.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The store purchasing SDK as the in-app purchase service uses it.
class IStorePurchasing {
    FOX_INTERFACE(IStorePurchasing, "Platform.IStorePurchasing")
public:
    // Initialises with the catalogue; the outcome goes to `listener`, later or at once. The store
    // holds the listener weakly: one that is gone hears nothing, and a later Initialize replaces it.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener,
                            std::vector<ProductDefinition> catalogue) = 0;
    // Forgets the transactions this device has recorded as completed (a developer's reset); purchases
    // still waiting to be completed stay.
    virtual void ClearTransactionLog() = 0;
};

}  // namespace fox::platform::store
