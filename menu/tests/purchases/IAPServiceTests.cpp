/*
 * Runs the purchase service against a scripted store and checks what comes out: callbacks, log
 * texts, price answers and the requests the store saw. A test first sets how the store will start
 * and answer, then loads the service, then buys or asks for prices; where the store is told to
 * wait, the test sends the answer later and looks at the state in between. Purchases a caller
 * asked for end in one of two lists of the fixture, while paid ones without a waiting caller go to
 * a separate handler that must complete them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/tests/purchases/PurchasesTestSupport.h"
#include "runtime/Decimal.h"

namespace fox::menu::purchases::testing {
namespace {

using platform::store::InitializationFailureReason;
using platform::store::ProductMetadata;
using platform::store::PurchaseEvent;
using Store = platform::store::ScriptedStore;
using Code = IAPService::ErrorCode;

constexpr const char* kGems = "foxglove.gems.small";

class IAPServiceTest : public PurchasesTest {
protected:
    IAPServiceTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }

    // Buys kGems (or `id`), noting what the callbacks got.
    void Buy(IAPService& service, const std::string& id = kGems) {
        // What is noted is the id the service hands back, not the one passed in, so a twin's id
        // leaking to the caller would show. A purchase still waiting adds to neither list.
        service.BuyProduct(
            id, [this](const std::string& product, const PurchaseEvent&) { paid.push_back(product); },
            [this](Code code) { failed.push_back(code); });
    }

    std::vector<std::string> paid;
    std::vector<Code> failed;
};

TEST_F(IAPServiceTest, TheCatalogueGoesToTheStoreWithItsPriceTestTwins) {
    auto service = Load();
    ASSERT_TRUE(service->Initialized());
    EXPECT_TRUE(log().Contains("IAP: Initialized"));
    ASSERT_TRUE(store->WithID(kGems));
    ASSERT_TRUE(store->WithID(std::string("test_") + kGems));
    // An even count fits a catalogue where each product is sent with its twin; one product without
    // a twin would make it odd.
    EXPECT_EQ(store->Products().size() % 2, 0u);
}

TEST_F(IAPServiceTest, ASecondPurchaseFailsAtOnceAndLeavesTheRunningOne) {
    store->answer = Store::Answer::Waits;
    auto service = Load();
    Buy(*service);
    Buy(*service, "foxglove.gems.large");
    EXPECT_EQ(failed, (std::vector<Code>{Code::OtherPurchaseInProgress}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Current purchase in progress"));
    EXPECT_EQ(store->purchasesAsked, (std::vector<std::string>{kGems}));
    // The answer still reaches the first caller, so refusing the second purchase has neither
    // cleared nor replaced the running one.
    ASSERT_TRUE(store->AnswerPurchase(Store::Answer::Paid));
    EXPECT_EQ(paid, (std::vector<std::string>{kGems}));
    EXPECT_FALSE(service->CurrentPurchase());
    EXPECT_TRUE(store->Unfinished().empty()) << "a purchase in progress is completed with the store";
}

TEST_F(IAPServiceTest, TheExperimentGroupBuysTheTwinOrElseTheOrdinaryProduct) {
    // The twin is asked for only when the store has it and can sell it; in the other two rows the
    // service falls back to the ordinary id instead of failing. The caller gets the ordinary id
    // back in all three.
    const struct {
        const char* name;
        bool twins;
        bool twinUnavailable;
        const char* asked;
    } cases[] = {
        {"twin sold", true, false, "test_foxglove.gems.small"},
        {"twin missing", false, false, kGems},
        {"twin not available", true, true, kGems},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case keeps purchasesAsked down to that case's request. It must be
        // registered again before Load, as the container still holds the store of the case before.
        store = std::make_shared<Store>();
        store->testTwins = c.twins;
        if (c.twinUnavailable) store->unavailable.insert(std::string("test_") + kGems);
        container().RegisterInstance<platform::store::IStorePurchasing>(store);
        paid.clear();
        auto service = Load(kExperimentPlayer);
        Buy(*service);
        EXPECT_EQ(store->purchasesAsked, (std::vector<std::string>{c.asked}));
        EXPECT_EQ(paid, (std::vector<std::string>{kGems}));
        EXPECT_TRUE(failed.empty());
    }
}

TEST_F(IAPServiceTest, APriceAskedBeforeTheStoreIsUpIsAnsweredOnceItIs) {
    store->initialisation = Store::Initialisation::Waits;
    store->metadata[kGems] = ProductMetadata{"$1.99", "Gems", "", "usd", rt::Decimal::Parse("1.99")};
    auto service = Load();
    std::vector<std::string> answers;
    bus->FireSignal(std::make_shared<PriceRequestSignal>(
        kGems, [&](const IAPPriceContainer& price) { answers.push_back(price.ToString()); }));
    EXPECT_TRUE(answers.empty());
    store->FinishInitialization(true);
    // A release after the store is up finds no request still held, so the list keeps its one
    // answer.
    bus->FireSignal(DevReleaseIappService{});
    EXPECT_EQ(answers, (std::vector<std::string>{" 1.99 USD"}));
    bus->FireSignal(std::make_shared<PriceRequestSignal>(
        kGems, [&](const IAPPriceContainer& price) { answers.push_back(price.ToString()); }));
    EXPECT_EQ(answers.size(), 2u) << "answered at once once the store is up";
}

TEST_F(IAPServiceTest, AfterAFailedStartOnlyTheDeveloperReleaseAnswersPrices) {
    store->initialisation = Store::Initialisation::Fails;
    auto service = Load();
    int answers = 0;
    bus->FireSignal(std::make_shared<PriceRequestSignal>(kGems, [&](const IAPPriceContainer& price) {
        ++answers;
        EXPECT_EQ(price.Price, rt::Decimal());
        EXPECT_EQ(price.CurrencyCode, "");
    }));
    step().RunFor(1.0);
    EXPECT_EQ(answers, 0);
    bus->FireSignal(DevReleaseIappService{});
    // The first release answers the held request and drops it, so the second has nothing left to
    // answer and the count stays at one.
    bus->FireSignal(DevReleaseIappService{});
    EXPECT_EQ(answers, 1);
    Buy(*service);
    EXPECT_EQ(failed, (std::vector<Code>{Code::PurchasingNotInitialized}));
}

TEST_F(IAPServiceTest, EachStartFailureAndPurchaseFailureHasItsText) {
    const struct {
        InitializationFailureReason reason;
        const char* text;
    } starts[] = {
        {InitializationFailureReason::PurchasingUnavailable, "Billing disabled!"},
        {InitializationFailureReason::NoProductsAvailable, "No products available for purchase!"},
        {InitializationFailureReason::AppNotKnown,
         "Is your App correctly uploaded on the relevant publisher console?"},
        {InitializationFailureReason::Unknown, "unknown error"},
    };
    for (const auto& c : starts) {
        store->initialisation = Store::Initialisation::Fails;
        store->initialisationFailure = c.reason;
        Load();
        EXPECT_TRUE(
            log().Contains(engine::LogType::Error, std::string("Billing failed to initialize! ") + c.text))
            << c.text;
    }

    store->initialisation = Store::Initialisation::Succeeds;
    auto service = Load();
    // One service takes three failures in a row, so each must clear the current purchase;
    // otherwise the next would end as OtherPurchaseInProgress.
    store->answer = Store::Answer::Cancelled;
    Buy(*service);
    store->answer = Store::Answer::Fails;
    store->failure = platform::store::PurchaseFailureReason::PaymentDeclined;
    Buy(*service);
    Buy(*service, "no.such.product");
    EXPECT_EQ(failed, (std::vector<Code>{Code::UserCancelled, Code::CriticalFailure, Code::ProductNotFound}));
    EXPECT_TRUE(log().Contains("Purchase failed. item: foxglove.gems.small reason: UserCancelled"));
    EXPECT_TRUE(log().Contains("Purchase failed. item: foxglove.gems.small reason: PaymentDeclined"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No product found with id: no.such.product"));
}

TEST_F(IAPServiceTest, PricesAndCurrencyCodes) {
    store->metadata[kGems] = ProductMetadata{"1 488,99", "Gems", "", "", rt::Decimal::Parse("1488.99")};
    auto service = Load();
    EXPECT_EQ(service->GetPrice(kGems), rt::Decimal::Parse("1488.99"));
    EXPECT_EQ(service->GetProductCurrencyCode(kGems), "USD") << "no code is shown as USD";
    EXPECT_EQ(service->GetTextPrice(kGems), std::optional<std::string>("1 488,99"));
    // An unknown product gives an empty code. The USD fallback is for a known product whose own
    // code is empty.
    EXPECT_EQ(service->GetProductCurrencyCode("no.such.product"), "");
    EXPECT_EQ(service->GetTextPrice("no.such.product"), std::nullopt);
    EXPECT_EQ(service->GetPrice("no.such.product"), rt::Decimal());

    // The thousands are set apart by a space: 1488.99 becomes "1 488.99". Below one thousand the
    // group is empty but its space stays, so 999 becomes " 999.00". The code is put in capitals.
    EXPECT_EQ((IAPPriceContainer{rt::Decimal::Parse("1488.99"), "usd"}.ToString()), "1 488.99 USD");
    EXPECT_EQ((IAPPriceContainer{rt::Decimal(999), "USD"}.ToString()), " 999.00 USD");
}

TEST_F(IAPServiceTest, AnUnansweredPurchaseTimesOutAndItsLateAnswerIsAnUnaskedOne) {
    store->answer = Store::Answer::Waits;
    auto service = Load();
    std::vector<std::string> unasked;
    service->SetUnaskedPurchaseHandler([&](const std::string& id, const PurchaseEvent& purchase) {
        unasked.push_back(id);
        service->CompletePurchase(purchase);
    });
    Buy(*service);
    // One second short of the limit nothing has failed yet; the two seconds after it end one
    // second past the limit, so the timeout falls between the two checks.
    step().RunFor(IAPService::kPurchaseTimeoutSeconds - 1);
    EXPECT_TRUE(failed.empty());
    step().RunFor(2);
    EXPECT_EQ(failed, (std::vector<Code>{Code::CriticalFailure}));
    EXPECT_FALSE(service->CurrentPurchase());

    // The caller has already been told of a failure, so the late payment must not reach its
    // success callback; it goes to the unasked handler instead.
    ASSERT_TRUE(store->AnswerPurchase(Store::Answer::Paid));
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(unasked, (std::vector<std::string>{kGems}));
    EXPECT_TRUE(store->Unfinished().empty());

    // A promotion paid in the store while another purchase runs does not answer that one.
    Buy(*service);
    // The store delivers the twin's id and the handler gets the ordinary one. The purchase of
    // kGems is still unanswered and stays current.
    store->DeliverUnasked(std::string("test_") + "foxglove.gems.large");
    EXPECT_EQ(unasked, (std::vector<std::string>{kGems, "foxglove.gems.large"}));
    EXPECT_TRUE(service->CurrentPurchase());
}

TEST_F(IAPServiceTest, AnUnaskedPurchaseWaitsForItsHandlerAndStaysWithTheStoreUntilCompleted) {
    Load();
    store->DeliverUnasked(kGems);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "_CurrentPurchase is null!"));
    ASSERT_EQ(store->Unfinished().size(), 1u);

    // At the next start the store delivers it before a handler is there.
    auto restarted = Load();
    std::vector<std::string> unasked;
    // Setting the handler hands over the waiting purchase within this call: no frame is stepped
    // before the checks below.
    restarted->SetUnaskedPurchaseHandler([&](const std::string& id, const PurchaseEvent& purchase) {
        unasked.push_back(id);
        restarted->CompletePurchase(purchase);
    });
    EXPECT_EQ(unasked, (std::vector<std::string>{kGems}));
    EXPECT_TRUE(store->Unfinished().empty());
}

}  // namespace
}  // namespace fox::menu::purchases::testing
