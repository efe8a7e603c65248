#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/store/IStorePurchasing.h"
#include "runtime/Nullable.h"

namespace fox::platform::store {

// A store that does what its host scripts: the initialisation succeeds, fails or waits for
// FinishInitialization; the products are the catalogue's, less those it is told it lacks ("test_"
// twins included or not); each purchase is paid, cancelled, fails or waits for AnswerPurchase; and
// purchases can arrive unasked (DeliverUnasked). Like a real store it keeps every paid transaction
// the client has not completed and delivers it again at the next initialisation, so one object
// stands for the player's store account across client restarts.
//
// Receipts are the store's JSON {"Store", "TransactionID", "Payload"}, the payload {"json",
// "signature"}: "json" holds orderId, productId, purchaseTime and packageName, and "signature" is
// Base64 of what the host's signer makes of the bytes of "json" (the private half of the run's
// store key: only this object holds it). Without a signer the signature is empty.
class ScriptedStore : public rt::Object, public IStorePurchasing, public IStoreController {
    FOX_CLASS(ScriptedStore, "Platform.ScriptedStore", rt::Object, IStorePurchasing)
public:
    using Signer = std::function<rt::Bytes(std::span<const std::uint8_t> message)>;
    static constexpr const char* kStoreName = "ScriptedStore";
    static constexpr const char* kPackageName = "com.foxglove.client";
    static constexpr const char* kTestPrefix = "test_";

    enum class Initialisation : std::uint8_t { Succeeds, Fails, Waits };
    enum class Answer : std::uint8_t { Paid, Cancelled, Fails, Waits };

    explicit ScriptedStore(Signer sign = nullptr, std::string packageName = kPackageName);

    Initialisation initialisation = Initialisation::Succeeds;
    InitializationFailureReason initialisationFailure = InitializationFailureReason::Unknown;
    // Whether the store has the catalogue's "test_" products.
    bool testTwins = true;
    // Catalogue ids the store does not have, and those it has but does not sell now.
    std::set<std::string> missing;
    std::set<std::string> unavailable;
    // Per product; unset: 0.99 in "USD".
    std::map<std::string, ProductMetadata> metadata;
    Answer answer = Answer::Paid;
    PurchaseFailureReason failure = PurchaseFailureReason::PaymentDeclined;

    int initializations = 0;
    // The ids asked for, in order.
    std::vector<std::string> purchasesAsked;
    // The transactions the client completed, in order: the device's transaction log.
    std::vector<std::string> completed;
    int transactionLogClears = 0;

    // Ends a waiting initialisation.
    void FinishInitialization(bool success);
    // Answers the oldest waiting purchase; false when none waits.
    bool AnswerPurchase(Answer outcome);
    // A purchase paid outside the client's asking (a promotion, a purchase on another device):
    // delivered now when the client is initialised, else at its next initialisation.
    void DeliverUnasked(const std::string& productId);
    // The app has ended: nothing reaches its listener any more, and what is paid from now on waits
    // for the next initialisation.
    void AppClosed();
    // Paid transactions the client has not completed yet, oldest first.
    const std::vector<PurchaseEvent>& Unfinished() const { return unfinished_; }

    void Initialize(std::weak_ptr<IStoreListener> listener,
                    std::vector<ProductDefinition> catalogue) override;
    void ClearTransactionLog() override {
        completed.clear();
        ++transactionLogClears;
    }

    const std::vector<Product>& Products() const override { return products_; }
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

private:
    void Pay(const std::string& productId);
    void Deliver(std::size_t index);
    std::string Receipt(const std::string& productId, const std::string& orderId) const;
    void Answered(const std::string& productId, Answer outcome);

    Signer sign_;
    std::string packageName_;
    std::weak_ptr<IStoreListener> listener_;
    bool initialised_ = false;
    bool initialising_ = false;
    std::vector<Product> products_;
    std::vector<std::string> waiting_;
    std::vector<PurchaseEvent> unfinished_;
    std::int64_t orders_ = 0;
};

}  // namespace fox::platform::store
