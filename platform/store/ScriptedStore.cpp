/*
 * Plays an in-app store in memory, with its answers taken from the public fields. Initialize
 * builds the product list and, unless told to wait, goes straight on to FinishInitialization,
 * which also delivers again what unfinished_ still holds. Paid purchases, asked for or not, meet
 * in Pay, which records the transaction before Deliver shows it to the listener;
 * ConfirmPendingPurchase alone takes it out again. Listener calls run inside these methods, so a
 * listener can call back into the store before the method that called it returns.
 */
#include "platform/store/ScriptedStore.h"

#include <algorithm>
#include <chrono>

#include "runtime/Guid.h"
#include "runtime/Hashes.h"
#include "runtime/Json.h"

namespace fox::platform::store {

// The switch has no default, so a compiler can warn of an enumerator without a case; the return
// after it serves values outside the enumeration.
const char* NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

ScriptedStore::ScriptedStore(Signer sign, std::string packageName)
    : sign_(std::move(sign)), packageName_(std::move(packageName)) {}

void ScriptedStore::Initialize(std::weak_ptr<IStoreListener> listener,
                               std::vector<ProductDefinition> catalogue) {
    ++initializations;
    listener_ = std::move(listener);
    initialised_ = false;
    products_.clear();
    for (auto& definition : catalogue) {
        // True only for a prefix, as rfind may match at position 0 alone: "test_gold" is a twin,
        // "gold_test_" is not.
        const bool twin = definition.id.rfind(kTestPrefix, 0) == 0;
        if (missing.count(definition.id) || (twin && !testTwins)) continue;
        Product product;
        product.availableToPurchase = !unavailable.count(definition.id);
        if (auto it = metadata.find(definition.id); it != metadata.end()) {
            product.metadata = it->second;
        } else {
            product.metadata.isoCurrencyCode = "USD";
            product.metadata.localizedPrice = rt::Decimal::Parse("0.99");
            product.metadata.localizedPriceString = "$0.99";
            product.metadata.localizedTitle = definition.id;
        }
        // Moved last, because the lookups and the default title above still read definition.id.
        product.definition = std::move(definition);
        products_.push_back(std::move(product));
    }
    // Set before the calls below, which FinishInitialization would otherwise ignore. With Waits
    // neither runs, and the flag stays up until the host ends the initialisation.
    initialising_ = true;
    if (initialisation == Initialisation::Succeeds) FinishInitialization(true);
    if (initialisation == Initialisation::Fails) FinishInitialization(false);
}

void ScriptedStore::FinishInitialization(bool success) {
    // Makes a second call, or one after AppClosed, do nothing.
    if (!initialising_) return;
    initialising_ = false;
    auto listener = listener_.lock();
    if (!success) {
        if (listener) listener->OnInitializeFailed(initialisationFailure);
        return;
    }
    // Set before the listener is told, so that a purchase paid from within OnInitialized is
    // delivered at once.
    initialised_ = true;
    if (!listener) return;
    listener->OnInitialized(*this);
    // What the client left unfinished comes again, as after a restart.
    for (std::size_t i = 0; i < unfinished_.size();) {
        const std::size_t before = unfinished_.size();
        Deliver(i);
        // A completed purchase is erased, which moves the next one to the same index; only one
        // left pending is stepped over. With two waiting and the first completed, i stays 0 and
        // now names the second.
        if (unfinished_.size() == before) ++i;
    }
}

// Leaves waiting_ and unfinished_ alone: a purchase still waiting can be answered after the app
// has ended, and if paid it is kept for the next initialisation.
void ScriptedStore::AppClosed() {
    listener_.reset();
    initialised_ = false;
    initialising_ = false;
}

// The pointer leads into products_ and holds only until the next Initialize, which clears that
// list.
const Product* ScriptedStore::WithID(const std::string& id) const {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const Product& p) { return p.definition.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

void ScriptedStore::InitiatePurchase(const Product& product) {
    const std::string id = product.definition.id;
    purchasesAsked.push_back(id);
    if (answer == Answer::Waits) {
        waiting_.push_back(id);
        return;
    }
    Answered(id, answer);
}

// Waits is no outcome, so it is refused and the queue stays as it was.
bool ScriptedStore::AnswerPurchase(Answer outcome) {
    if (waiting_.empty() || outcome == Answer::Waits) return false;
    // Copied and taken off the queue before the answer: erasing ends the reference front() gives,
    // and a listener that calls back in finds the next purchase at the front.
    const std::string id = waiting_.front();
    waiting_.erase(waiting_.begin());
    Answered(id, outcome);
    return true;
}

// Waits does not reach this point, as both callers filter it out, so whatever is neither Paid nor
// Cancelled is Fails and takes the scripted reason.
void ScriptedStore::Answered(const std::string& productId, Answer outcome) {
    if (outcome == Answer::Paid) return Pay(productId);
    const PurchaseFailureReason reason =
        outcome == Answer::Cancelled ? PurchaseFailureReason::UserCancelled : failure;
    const Product* product = WithID(productId);
    // Stands in for a product the store does not list, so the listener still learns which id
    // failed.
    Product unknown;
    unknown.definition.id = productId;
    if (auto listener = listener_.lock()) listener->OnPurchaseFailed(product ? *product : unknown, reason);
}

void ScriptedStore::DeliverUnasked(const std::string& productId) {
    Pay(productId);
}

void ScriptedStore::Pay(const std::string& productId) {
    PurchaseEvent purchase;
    if (const Product* product = WithID(productId)) purchase.purchasedProduct = *product;
    purchase.purchasedProduct.definition.id = productId;
    // Order ids are unique across stores and runs, as a real store's are.
    const std::string orderId = "SCR." + std::to_string(++orders_) + "." + rt::Guid::NewGuid().ToString('N');
    purchase.purchasedProduct.transactionID = orderId;
    purchase.purchasedProduct.receipt = Receipt(productId, orderId);
    // Recorded before delivery, since ConfirmPendingPurchase looks the transaction up here. Before
    // initialisation it simply stays for FinishInitialization to deliver.
    unfinished_.push_back(std::move(purchase));
    if (initialised_) Deliver(unfinished_.size() - 1);
}

void ScriptedStore::Deliver(std::size_t index) {
    auto listener = listener_.lock();
    if (!listener || index >= unfinished_.size()) return;
    // A copy: the listener may complete other purchases while it handles this one.
    const PurchaseEvent purchase = unfinished_[index];
    if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.purchasedProduct);
}

// Matches by transaction, not by product id, so two purchases of one consumable are completed
// separately. The caller must pass the product from the PurchaseEvent: those in products_ carry no
// transaction. Confirming twice finds nothing the second time and logs nothing.
void ScriptedStore::ConfirmPendingPurchase(const Product& product) {
    const auto it = std::find_if(unfinished_.begin(), unfinished_.end(), [&](const PurchaseEvent& p) {
        return p.purchasedProduct.transactionID == product.transactionID;
    });
    if (it == unfinished_.end()) return;
    // Logged before the erase, which would invalidate `product` if it refers to an element of
    // unfinished_.
    completed.push_back(product.transactionID);
    unfinished_.erase(it);
}

std::string ScriptedStore::Receipt(const std::string& productId, const std::string& orderId) const {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    nlohmann::ordered_json order;
    order["orderId"] = orderId;
    order["productId"] = productId;
    order["purchaseTime"] = static_cast<std::int64_t>(now);
    order["packageName"] = packageName_;
    // Dumped once: the signature covers exactly these bytes, and the same string is embedded
    // below. A reader has to check the signature over the string as received, not over a new dump
    // of its parsed fields.
    const std::string json = order.dump();
    std::string signature;
    if (sign_) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
        signature = rt::Base64Encode(std::span<const std::uint8_t>(sign_({bytes, json.size()})));
    }
    nlohmann::ordered_json payload;
    payload["json"] = json;
    payload["signature"] = signature;
    nlohmann::ordered_json receipt;
    receipt["Store"] = kStoreName;
    receipt["TransactionID"] = orderId;
    // The payload goes in as text, not as an object, so a reader parses three times: the receipt,
    // its "Payload", then the "json" inside that.
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

}  // namespace fox::platform::store

FOX_TYPE(fox::platform::store::ScriptedStore)
