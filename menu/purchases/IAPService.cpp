/*
 * Stands between the menu and the platform store. Load hands the store a product list and a weak
 * reference to this service; the store answers through the listener methods, and OnInitialized
 * supplies the controller that lookups and purchases go through. BuyProduct records the single
 * purchase in progress, which ProcessPurchase, OnPurchaseFailed or CheckTimeout then ends, each
 * clearing the record before it calls back. Purchases that match no record go to the unasked
 * handler, or wait in a queue until one is set.
 */
#include "menu/purchases/IAPService.h"

#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "menu/purchases/ProductCatalog.h"
#include "runtime/Format.h"

namespace fox::menu::purchases {

namespace {

using platform::store::InitializationFailureReason;
using platform::store::Product;
using platform::store::ProductDefinition;
using platform::store::PurchaseEvent;
using platform::store::PurchaseFailureReason;
using platform::store::PurchaseProcessingResult;

// An id without the prefix comes back unchanged, so callers may pass either form: "test_gold" and
// "gold" both give "gold".
std::string WithoutPriceTest(std::string id) {
    const std::string prefix = IAPService::TestPrefix;
    for (auto at = id.find(prefix); at != std::string::npos; at = id.find(prefix))
        id.erase(at, prefix.size());
    return id;
}

std::vector<ProductDefinition> Catalogue() {
    std::vector<ProductDefinition> out;
    auto* loaded = dynamic_cast<ProductCatalogProvider*>(
        engine::Resources::Load(ProductCatalogProvider::ResourcePath, rt::TypeOf<ProductCatalogProvider>()));
    // A missing catalogue is not fatal: Load still initialises the store, with an empty list.
    if (!loaded) {
        core::ConsoleLog::LogWarning(std::string("No product catalogue at ") +
                                     ProductCatalogProvider::ResourcePath);
        return out;
    }
    for (const ProductCatalogItem& item : loaded->Products) {
        ProductDefinition definition;
        definition.id = item.Id;
        definition.type = item.Type;
        for (const auto& store : item.StoreIds) definition.storeIds.emplace_back(store.Id, store.Store);
        out.push_back(std::move(definition));
    }
    // Every product also exists as its price-test twin.
    const std::size_t ordinary = out.size();
    // The bound is the size taken before the loop, because the loop appends to the same vector;
    // testing out.size() here would never end.
    for (std::size_t i = 0; i < ordinary; ++i) {
        // Built as a separate copy, since push_back may reallocate the vector and invalidate
        // references into it.
        ProductDefinition twin = out[i];
        twin.id = IAPService::TestPrefix + twin.id;
        out.push_back(std::move(twin));
    }
    return out;
}

}  // namespace

std::string IAPPriceContainer::ToString() const {
    std::string code = CurrencyCode;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return rt::Format("{0:# ##0.00}", Price) + " " + code;
}

void IAPService::Load() {
    // This signal raises the event without setting a controller, so a listener cannot take the
    // event as proof that Initialized() is true.
    _SignalBus->Subscribe<DevReleaseIappService>(
        [this](const DevReleaseIappService&) { _InappsInitialized.Invoke(); }, this);
    _SignalBus->Subscribe<PriceRequestSignal>(
        [this](const std::shared_ptr<PriceRequestSignal>& signal) { OnPriceRequest(signal); }, this);
    // Raising it never fails for lack of listeners.
    _InappsInitialized.Add([] {});
    // The timeout is only checked from this update event; with no event provider, a purchase the
    // store never answers stays in progress.
    if (_EventProvider) _Timeout = _EventProvider->OnUpdate().Subscribe([this] { CheckTimeout(); });
    if (!_Store) {
        // A client given no store (a back-end of its own, whose receipts no stand-in here signs).
        core::ConsoleLog::LogWarning("No store: in-app purchases are off");
        return;
    }
    // shared_from_this requires that a shared_ptr already owns the service. The store gets only a
    // weak reference, so it does not keep the service alive.
    auto self = std::dynamic_pointer_cast<IAPService>(shared_from_this());
    _Store->Initialize(std::weak_ptr<IStoreListener>(std::static_pointer_cast<IStoreListener>(self)),
                       Catalogue());
}

// The controller is borrowed from the store, so it is only forgotten here, not deleted. From then
// on Initialized() is false and BuyProduct answers PurchasingNotInitialized.
void IAPService::Unload() {
    _Timeout.Reset();
    _Controller = nullptr;
}

void IAPService::OnInitialized(platform::store::IStoreController& controller) {
    // Set before the event is raised: price requests waiting on the event look up their products
    // through this pointer.
    _Controller = &controller;
    core::ConsoleLog::Log("IAP: Initialized");
    _InappsInitialized.Invoke();
}

// Only logs. No controller is set here, so if there was none before, purchases go on failing with
// PurchasingNotInitialized and price requests go on waiting.
void IAPService::OnInitializeFailed(InitializationFailureReason reason) {
    const char* text = "unknown error";
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: text = "Billing disabled!"; break;
        case InitializationFailureReason::NoProductsAvailable:
            text = "No products available for purchase!";
            break;
        case InitializationFailureReason::AppNotKnown:
            text = "Is your App correctly uploaded on the relevant publisher console?";
            break;
        case InitializationFailureReason::Unknown: break;
    }
    core::ConsoleLog::LogError(std::string("Billing failed to initialize! ") + text);
}

const Product* IAPService::FindProduct(const std::string& productId) const {
    if (!_Controller) {
        core::ConsoleLog::LogError("inapps not initialized yet");
        return nullptr;
    }
    const Product* found = _Controller->WithID(productId);
    // Only a price-test id falls back. If "test_gold" is absent or not for sale, the result is
    // whatever the store has for "gold", possibly null; an ordinary id is returned even when it is
    // not available to purchase.
    if (productId.rfind(TestPrefix, 0) == 0 && (!found || !found->availableToPurchase))
        return _Controller->WithID(WithoutPriceTest(productId));
    return found;
}

std::string IAPService::WithPriceTest(const std::string& productId) const {
    return _ABTestingService && _ABTestingService->IsInExperimentGroup() ? TestPrefix + productId : productId;
}

void IAPService::BuyProduct(const std::string& productId, SuccessCallback onSuccess, FailCallback onFail) {
    // Holds onFail by reference, so it may only be used before onFail is moved into
    // _CurrentPurchase below.
    const auto fail = [&onFail](ErrorCode code) {
        if (onFail) onFail(code);
    };
    if (!_Controller) {
        core::ConsoleLog::LogError("Purchasing is not initialized");
        return fail(ErrorCode::PurchasingNotInitialized);
    }
    // Refused before any state changes, so the purchase already running keeps its callbacks and
    // its start time.
    if (_CurrentPurchase) {
        core::ConsoleLog::LogError("Current purchase in progress");
        return fail(ErrorCode::OtherPurchaseInProgress);
    }
    const std::string id = WithPriceTest(productId);
    const Product* product = FindProduct(id);
    if (!product) {
        core::ConsoleLog::LogError("No product found with id: " + id);
        return fail(ErrorCode::ProductNotFound);
    }
    // Recorded before the store is asked, because an answer arriving inside InitiatePurchase must
    // already find it. The id is stored bare, so the answer matches whether the store sold
    // "test_gold" or its fallback "gold".
    _CurrentPurchase = Purchase{std::move(onSuccess), std::move(onFail), WithoutPriceTest(id),
                                engine::Time::unscaledTimeAsDouble()};
    // A copy: the store may answer before this returns, and its products are its own.
    const Product asked = *product;
    _Controller->InitiatePurchase(asked);
}

PurchaseProcessingResult IAPService::ProcessPurchase(const PurchaseEvent& purchase) {
    const std::string& id = purchase.purchasedProduct.definition.id;
    core::ConsoleLog::Log("Purchase OK: " + id);
    // Only the product asked for answers the purchase in progress.
    if (_CurrentPurchase && _CurrentPurchase->ProductId == WithoutPriceTest(id)) {
        // Moved out and cleared before the callback runs, so that OnSuccess may itself start
        // another purchase without being told that one is in progress. Complete is returned only
        // after OnSuccess has finished.
        Purchase current = std::move(*_CurrentPurchase);
        _CurrentPurchase.reset();
        if (current.OnSuccess) current.OnSuccess(current.ProductId, purchase);
        return PurchaseProcessingResult::Complete;
    }
    // Its goods are granted, and the purchase completed, by the handler; until then the store keeps it.
    if (!_UnaskedPurchase) {
        core::ConsoleLog::LogError("_CurrentPurchase is null!");
        // A copy is queued, to be handed over by SetUnaskedPurchaseHandler; Pending keeps the
        // purchase open with the store meanwhile.
        _Unhandled.push_back(purchase);
        return PurchaseProcessingResult::Pending;
    }
    _UnaskedPurchase(WithoutPriceTest(id), purchase);
    return PurchaseProcessingResult::Pending;
}

// Passing an empty handler switches delivery off, and later unasked purchases are queued again.
void IAPService::SetUnaskedPurchaseHandler(UnaskedHandler handler) {
    _UnaskedPurchase = std::move(handler);
    if (!_UnaskedPurchase) return;
    // The queue is emptied before the loop, so each waiting purchase is handed over once and
    // nothing the handler sets off can change the vector being walked. Purchases arriving
    // meanwhile go straight to the handler, which is already in place.
    auto waiting = std::move(_Unhandled);
    _Unhandled.clear();
    for (const PurchaseEvent& purchase : waiting)
        _UnaskedPurchase(WithoutPriceTest(purchase.purchasedProduct.definition.id), purchase);
}

void IAPService::CompletePurchase(const PurchaseEvent& purchase) {
    if (_Controller) _Controller->ConfirmPendingPurchase(purchase.purchasedProduct);
}

void IAPService::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    core::ConsoleLog::Log(rt::Format("Purchase failed. item: {0} reason: {1}", product.definition.id,
                                     std::string(platform::store::NameOf(reason))));
    if (!_CurrentPurchase) return;
    Purchase current = std::move(*_CurrentPurchase);
    _CurrentPurchase.reset();
    // Only a cancellation by the user is told apart; the other store reasons reach the caller as
    // CriticalFailure and differ only in the log.
    if (current.OnFail)
        current.OnFail(reason == PurchaseFailureReason::UserCancelled ? ErrorCode::UserCancelled
                                                                      : ErrorCode::CriticalFailure);
}

void IAPService::CheckTimeout() {
    if (!_CurrentPurchase) return;
    // A purchase started at 10.0 s is still waited for at 129.9 s and fails at the first update
    // from 130.0 s on. Unscaled time keeps this running when the game's time scale is zero.
    if (engine::Time::unscaledTimeAsDouble() - _CurrentPurchase->StartedAt < kPurchaseTimeoutSeconds) return;
    core::ConsoleLog::LogError("Purchase timed out: " + _CurrentPurchase->ProductId);
    Purchase current = std::move(*_CurrentPurchase);
    _CurrentPurchase.reset();
    if (current.OnFail) current.OnFail(ErrorCode::CriticalFailure);
}

// An unknown product, or a store not yet initialised, gives a default Decimal rather than an
// error; GetTextPrice tells that case apart with nullopt.
rt::Decimal IAPService::GetPrice(const std::string& productId) const {
    const Product* product = FindProduct(WithPriceTest(productId));
    return product ? product->metadata.localizedPrice : rt::Decimal();
}

std::string IAPService::GetProductCurrencyCode(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    if (!product) return {};
    const std::string& code = product->metadata.isoCurrencyCode;
    // The default stands in for an empty store code before the provider is asked, so the provider
    // is never given an empty string.
    const std::string shown = code.empty() ? std::string(DefaultCurrency) : code;
    return _CurrencyCodesProvider ? _CurrencyCodesProvider->GetCurrencyCode(shown) : shown;
}

std::optional<std::string> IAPService::GetTextPrice(const std::string& productId) const {
    const Product* product = FindProduct(WithPriceTest(productId));
    if (!product) return std::nullopt;
    return product->metadata.localizedPriceString;
}

// Answers at once when the controller is there; otherwise it waits for the event. The subscription
// sits in a shared_ptr because the listener needs it to remove itself, yet its value is known only
// after Add returns.
void IAPService::OnPriceRequest(const std::shared_ptr<PriceRequestSignal>& signal) {
    if (!signal) return;
    if (_Controller) return Answer(*signal);
    // Once, when the store comes up.
    auto subscription = std::make_shared<rt::Subscription>();
    *subscription = _InappsInitialized.Add([this, signal, subscription] {
        _InappsInitialized.Remove(*subscription);
        Answer(*signal);
    });
}

// The callback is called even for an unknown product, with a default price and an empty currency
// code.
void IAPService::Answer(const PriceRequestSignal& signal) const {
    if (signal.Callback)
        signal.Callback(
            IAPPriceContainer{GetPrice(signal.ProductId), GetProductCurrencyCode(signal.ProductId)});
}

}  // namespace fox::menu::purchases

FOX_TYPE(fox::menu::purchases::IAPService)
