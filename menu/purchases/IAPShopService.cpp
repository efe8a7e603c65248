/*
 * Links store purchases to the game's rules. A purchase made here, or one the store delivers
 * unasked, ends in Grant, which issues the rules command with the parsed receipt and then fires a
 * signal describing the purchase. Separately, the rules' own pack-bought event leads to one signal
 * per currency entry in the pack. Load must run first, as it connects both the event and the
 * unasked handler.
 */
#include "menu/purchases/IAPShopService.h"

#include <stdexcept>

#include "backend/commands/SharedLogicCommand.h"
#include "battle/common/signals/RewardSignals.h"
#include "core/logging/ConsoleLog.h"
#include "platform/codec/JsonReader.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"

namespace fox::menu::purchases {

namespace {

// A member that is absent or not a string gives null, so a number in its place does not throw.
rt::Nullable<std::string> ReceiptMember(const nlohmann::json& receipt, const char* name) {
    const auto it = receipt.find(name);
    if (it == receipt.end() || !it->is_string()) return nullptr;
    return it->get<std::string>();
}

}  // namespace

void IAPShopService::Load() {
    // The rules and their module are required and their absence throws, whereas a missing
    // _IAPService is tolerated: Purchase then answers false.
    if (!_SharedLogic) throw std::logic_error("IAPShopService loaded without the rules (ISharedLogic)");
    _IAPShopModule = _SharedLogic->GetModule<shared::IAPShopModule>();
    if (!_IAPShopModule || !_IAPShopModule->IAPPackBought)
        throw std::logic_error("IAPShopService: the rules have no IAPShopModule");
    _PackBought =
        _IAPShopModule->IAPPackBought->SubscribeScoped([this](const std::string& id) { OnPackBought(id); });
    // Done last, because setting the handler delivers the queued purchases at once:
    // OnUnaskedPurchase can run before this call returns.
    if (_IAPService)
        _IAPService->SetUnaskedPurchaseHandler(
            [this](const std::string& productId, const platform::store::PurchaseEvent& purchase) {
                OnUnaskedPurchase(productId, purchase);
            });
}

// Both callbacks capture this, so both are detached here. Unasked purchases delivered afterwards
// wait in IAPService until a handler is set again.
void IAPShopService::Unload() {
    _PackBought.Reset();
    if (_IAPService) _IAPService->SetUnaskedPurchaseHandler(nullptr);
}

// The result is never null: text that cannot be parsed, or is not an object, yields a record with
// nothing filled in, and Grant still issues its command with it.
std::shared_ptr<shared::StorePurchaseReceipt> IAPShopService::ReadReceipt(const std::string& receipt) {
    auto record = std::make_shared<shared::StorePurchaseReceipt>();
    try {
        const nlohmann::json json = platform::ParseUntrustedJson(receipt);
        if (!json.is_object()) return record;
        record->Store = ReceiptMember(json, "Store");
        record->TransactionID = ReceiptMember(json, "TransactionID");
        record->Payload = ReceiptMember(json, "Payload");
    } catch (const platform::JsonReadException&) {
        // The parser's message may quote the receipt.
        core::ConsoleLog::LogError("The store's receipt is no JSON object");
    }
    return record;
}

void IAPShopService::Purchase(const std::string& productId, const std::string& purchaseId,
                              std::function<void(bool)> callback) {
    // Shared because the success and failure callbacks both need it and only one of them will run;
    // an empty callback is allowed.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(callback));
    const auto call = [answer](bool paid) {
        if (*answer) (*answer)(paid);
    };
    if (!_IAPService) {
        core::ConsoleLog::LogError("purchase failed");
        return call(false);
    }
    _IAPService->BuyProduct(
        productId,
        [this, purchaseId, call](const std::string&, const platform::store::PurchaseEvent& purchase) {
            // Granting comes before the answer, so the command has been issued when the caller
            // hears true, and before ProcessPurchase reports Complete to the store.
            Grant(purchaseId, purchase);
            call(true);
        },
        [call](IAPService::ErrorCode) {
            core::ConsoleLog::LogError("purchase failed");
            call(false);
        });
}

void IAPShopService::Grant(const std::string& packId, const platform::store::PurchaseEvent& purchase) {
    const platform::store::Product& product = purchase.purchasedProduct;
    backend::SharedLogicCommand::IAPShopModule::PurchaseIAP(packId, ReadReceipt(product.receipt));
    PendingPurchaseSignal pending;
    // This is the store's own id, which may still carry the "test_" prefix, unlike the bare id
    // that OnUnaskedPurchase compares.
    pending.PurchaseInfo.ProductId = product.definition.id;
    pending.PurchaseInfo.LocalizedPriceString = product.metadata.localizedPriceString;
    pending.PurchaseInfo.IsoCurrencyCode = product.metadata.isoCurrencyCode;
    pending.PurchaseInfo.Receipt = product.receipt;
    pending.PurchaseInfo.LocalizedPrice = product.metadata.localizedPrice;
    if (_SignalBus) _SignalBus->FireSignal(pending);
}

void IAPShopService::OnUnaskedPurchase(const std::string& productId,
                                       const platform::store::PurchaseEvent& purchase) {
    std::string packId;
    // A linear search for the item whose IapId equals the bare product id. The first match wins,
    // and items without such a definition are passed over.
    if (_ItemsService)
        for (const auto& [id, definitions] : _ItemsService->Definitions()) {
            const auto iap = definitions ? definitions->Get<shared::ItemIapDef>() : nullptr;
            if (iap && iap->IapId.ValueOr(std::string()) == productId) {
                packId = id;
                break;
            }
        }
    if (packId.empty()) {
        // Left with the store: a later build may know the product.
        core::ConsoleLog::LogError("No pack is sold as the store product " + productId);
        return;
    }
    core::ConsoleLog::Log("Restored store purchase of " + productId + " for " + packId);
    Grant(packId, purchase);
    // Confirmed only after Grant, so the store still holds the purchase if the command could not
    // be issued because of an exception.
    _IAPService->CompletePurchase(purchase);
}

// Runs for each pack the rules report as bought, whichever path paid for it. An unknown id, or a
// pack without content, sends nothing.
void IAPShopService::OnPackBought(const std::string& packId) {
    const auto wrapped = _ItemsService ? _ItemsService->GetWrappedDefinitionDataById(packId) : nullptr;
    const auto pack = wrapped ? wrapped->Get<shared::ItemPackDef>() : nullptr;
    if (!pack || !pack->Content) return;
    for (const auto& entry : *pack->Content) {
        if (!entry) continue;
        const std::string key = entry->Key.ValueOr(std::string());
        // A pack holding "CURRENCY_A" with 100 and "SKIN_B" with 1 fires one signal, for the 100.
        // A null key counts as empty and is skipped here too.
        if (key.find("CURRENCY") == std::string::npos) continue;
        if (_SignalBus)
            _SignalBus->FireSignal(battle::rewards::CurrencyGainLocalSignal{
                key, battle::rewards::CurrencySourceGain::IAP, packId, entry->Value});
    }
}

}  // namespace fox::menu::purchases

FOX_TYPE(fox::menu::purchases::IAPShopService)
