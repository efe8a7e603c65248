/*
 * Makes signed store receipts without a real store. ReceiptOf drives a ScriptedStore through a
 * delivery, a ReceiptTaker catches the receipt's text, and RecordOf turns that text into the
 * record a purchase command carries. The caller picks the signing key, so genuine and forged
 * receipts are made the same way.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "peers/link/PeerSigningKey.h"
#include "platform/store/ScriptedStore.h"
#include "runtime/Json.h"
#include "shared-logic/records/StorePurchaseReceipt.h"

namespace fox::peers::testing {

// The store's side of the client: takes every paid purchase's receipt and completes it.
class ReceiptTaker final : public platform::store::IStoreListener {
public:
    void OnInitialized(platform::store::IStoreController&) override {}
    void OnInitializeFailed(platform::store::InitializationFailureReason) override {}
    platform::store::PurchaseProcessingResult ProcessPurchase(
        const platform::store::PurchaseEvent& purchase) override {
        receipts.push_back(purchase.purchasedProduct.receipt);
        return platform::store::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const platform::store::Product&, platform::store::PurchaseFailureReason) override {}
    std::vector<std::string> receipts;
};

// The lambda keeps its own copy of the key, so the signer outlives the caller's.
inline platform::store::ScriptedStore::Signer SignerOf(const link::PeerSigningKey& key) {
    return [key](std::span<const std::uint8_t> message) { return key.Sign(message); };
}

// The store's receipt of one product, signed with `key`.
inline std::string ReceiptOf(const link::PeerSigningKey& key, const std::string& product) {
    auto store = std::make_shared<platform::store::ScriptedStore>(SignerOf(key));
    auto taker = std::make_shared<ReceiptTaker>();
    platform::store::ProductDefinition definition;
    definition.id = product;
    store->Initialize(taker, {definition});
    // Comes after Initialize, which gives the store its listener and the product to deliver.
    store->DeliverUnasked(product);
    // Throws if no receipt has arrived by now.
    return taker->receipts.at(0);
}

// A field that is missing or not a string throws, so a malformed receipt fails here and not later
// in a purchase.
inline std::shared_ptr<shared::StorePurchaseReceipt> RecordOf(const std::string& receipt) {
    const auto json = nlohmann::json::parse(receipt);
    auto record = std::make_shared<shared::StorePurchaseReceipt>();
    record->Store = json.at("Store").get<std::string>();
    record->TransactionID = json.at("TransactionID").get<std::string>();
    record->Payload = json.at("Payload").get<std::string>();
    return record;
}

}  // namespace fox::peers::testing
