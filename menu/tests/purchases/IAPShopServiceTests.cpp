/*
 * Follows a purchase from the shop service through the purchase service to a scripted store, and
 * back as a command that the sample rules carry out. The fixture loads the purchase service before
 * the shop that buys through it, and records signals and callbacks in one trace, so that tests can
 * compare their order as well as their content. Commands are read back from the processor's buffer
 * to see which pack was granted and with which receipt. Currency gains arrive later than the
 * balance change, since the rules hold them until the scheduled work is invoked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/SharedLogicCommand.h"
#include "backend/requests/RequestQueue.h"
#include "backend/services/ABTestSettings.h"
#include "backend/services/ABTestingService.h"
#include "battle/common/signals/RewardSignals.h"
#include "cmake/TestPaths.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ItemsService.h"
#include "menu/purchases/IAPShopService.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/tests/MenuRulesTest.h"
#include "menu/tests/purchases/PurchasesTestSupport.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/CustomKeyValuePair.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/iap/IAPShopModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"

namespace fox::menu::purchases::testing {
namespace {

using Store = platform::store::ScriptedStore;

// A pack's content lists currencies and items in the same form, a key with an amount, so a weapon
// is simply an entry with amount 1.
std::shared_ptr<shared::CustomKeyValuePair> PackEntry(const char* key, std::int32_t value) {
    auto entry = std::make_shared<shared::CustomKeyValuePair>();
    entry->Key = std::string(key);
    entry->Value = value;
    return entry;
}

// The in-app shop service over the sample game's rules and the command processor, buying through a
// scripted store; the sample's definitions with one more pack of currency and a weapon.
class IAPShopServiceTest : public menu::testing::MenuRulesTest {
protected:
    IAPShopServiceTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        auto pack = std::make_shared<shared::ItemPackDef>();
        pack->Id = std::string("PACK_MIX");
        pack->Content = std::vector<std::shared_ptr<shared::CustomKeyValuePair>>{
            PackEntry("CURRENCY_HARD", 500), PackEntry("RIFLE_AR", 1)};
        auto items = game->engine.GetModule<shared::ItemsModule>();
        items->ItemDefinitionDatas["PACK_MIX"] = std::make_shared<shared::protocol::ItemDefinitionData>(
            shared::protocol::ItemDefinitionData::DefList{pack});
        itemsService->Load(items, game->engine.GetModule<shared::InventoryModule>());
        container().RegisterInstance(itemsService);

        container().RegisterInstance(std::make_shared<backend::ABTestSettings>());
        auto queue = std::make_shared<backend::RequestQueue>();
        // A control player, so purchases go to the ordinary products and not to their price test
        // twins. The id is set before the A/B testing service loads below.
        queue->PlayerId(rt::Guid::Parse(kControlPlayer));
        container().RegisterInstance(queue);
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        container().RegisterInstance<ICurrencyCodesProvider>(std::make_shared<CurrencyCodesProviderStub>());
        container().RegisterInstance<platform::store::IStorePurchasing>(store);
        using core::ServiceInitializationExtensions;
        ServiceInitializationExtensions::RegisterAndLoadNewService<backend::ABTestingService>(container());
        iap = ServiceInitializationExtensions::RegisterAndLoadNewService<IAPService>(container());
        shop = ServiceInitializationExtensions::RegisterAndLoadNewService<IAPShopService>(container());
        // Both handlers write to the trace that the purchase callbacks also use, which is what
        // makes the order of signals and callbacks visible.
        bus->Subscribe<battle::rewards::CurrencyGainLocalSignal>(
            [this](const battle::rewards::CurrencyGainLocalSignal& s) {
                gains.push_back(s);
                trace.push_back("gain " + s.CurrencyType);
            },
            this);
        bus->Subscribe<PendingPurchaseSignal>(
            [this](const PendingPurchaseSignal& s) {
                trace.push_back("pending " + s.PurchaseInfo.ProductId);
                pendingReceipt = s.PurchaseInfo.Receipt;
            },
            this);
    }

    // The purchase commands the processor buffered.
    std::vector<std::shared_ptr<S::IAPShopModule_PurchaseIAP>> Purchases() const {
        std::vector<std::shared_ptr<S::IAPShopModule_PurchaseIAP>> out;
        for (const auto& command : *processor->RAMBuffer().commandsList) {
            // Commands lie in the buffer in two layers: the outer container names the command by
            // its id, and its CommandData holds the serialized body. The id is checked first,
            // since the body can only be read as the type it was written from.
            auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            if (envelope->CommandId == backend::SharedLogicCommand::IAPShopModule::PurchaseIAPCode)
                out.push_back(
                    shared::Serializer::Deserialize<S::IAPShopModule_PurchaseIAP>(*envelope->CommandData));
        }
        return out;
    }

    // Gives each order the same three signature bytes, 1, 2 and 3. In Base64 they read AQID, a
    // short mark the receipt test can look for in the payload, the command dump and the log.
    std::shared_ptr<Store> store = std::make_shared<Store>([](std::span<const std::uint8_t>) {
        return rt::Bytes{1, 2, 3};
    });
    std::shared_ptr<matchnet::ItemsService> itemsService = std::make_shared<matchnet::ItemsService>();
    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<IAPService> iap;
    std::shared_ptr<IAPShopService> shop;
    std::vector<battle::rewards::CurrencyGainLocalSignal> gains;
    std::vector<std::string> trace;
    std::string pendingReceipt;
};

TEST_F(IAPShopServiceTest, APaidPurchaseIssuesItsCommandThenAnnouncesItThenCallsBack) {
    const std::int32_t before = game->Balance("CURRENCY_HARD");
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL",
                   [this](bool paid) { trace.push_back(paid ? "paid" : "failed"); });
    // No gain stands in the trace yet, although the balance has already risen: the gain signal is
    // scheduled and goes out with the Invoke call below.
    EXPECT_EQ(trace, (std::vector<std::string>{"pending foxglove.gems.small", "paid"}));
    EXPECT_EQ(game->Balance("CURRENCY_HARD"), before + 100);
    // The rules hand on what the command scheduled when the processor next syncs.
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(trace.back(), "gain CURRENCY_HARD");
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].Amount, 100);
    EXPECT_EQ(gains[0].SourceId, "PACK_HARD_SMALL");
    const auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->id, std::string("PACK_HARD_SMALL"));
    ASSERT_TRUE(purchases[0]->receipt);
    // The receipt announced by the pending signal is parsed and compared field by field with the
    // one in the command, so both must describe the same transaction.
    const auto made = IAPShopService::ReadReceipt(pendingReceipt);
    EXPECT_EQ(purchases[0]->receipt->Store, std::string(Store::kStoreName));
    EXPECT_EQ(purchases[0]->receipt->TransactionID, made->TransactionID);
    EXPECT_EQ(purchases[0]->receipt->Payload, made->Payload);
    EXPECT_NE(made->Payload.ValueOr(std::string()).find("\"signature\":\"AQID\""), std::string::npos);
    // The command's dump withholds the signed order.
    const std::string dump = game->engine.CommandsInJson(*processor->RAMBuffer().commandsList);
    // The command's own payload still carries the signature, as checked above, but the text made
    // for reading must not.
    EXPECT_EQ(dump.find("AQID"), std::string::npos) << dump;
    EXPECT_NE(dump.find(shared::StorePurchaseReceipt::kWithheld), std::string::npos) << dump;
    EXPECT_FALSE(log().Contains("AQID"));
}

TEST_F(IAPShopServiceTest, AFailedPurchaseGrantsNothingAndCallsBackFalse) {
    store->answer = Store::Answer::Cancelled;
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL",
                   [this](bool paid) { trace.push_back(paid ? "paid" : "failed"); });
    // No pending entry comes before the callback: the cancelled purchase is not announced.
    EXPECT_EQ(trace, (std::vector<std::string>{"failed"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "purchase failed"));
    EXPECT_TRUE(Purchases().empty());
}

TEST_F(IAPShopServiceTest, APackOfCurrencyAndAWeaponReportsTheCurrencyOnce) {
    auto module = game->engine.GetModule<shared::IAPShopModule>();
    // Schedules the rules' event directly, without store or command. Only the 500 of currency is
    // reported as a gain; the rifle and the unknown pack add no signal.
    module->IAPPackBought->Schedule("PACK_MIX");
    module->IAPPackBought->Schedule("PACK_UNKNOWN");
    game->engine.OnExecuteScheduled().Invoke();
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].CurrencyType, "CURRENCY_HARD");
    EXPECT_EQ(gains[0].SourceGain, battle::rewards::CurrencySourceGain::IAP);
    EXPECT_EQ(gains[0].SourceId, "PACK_MIX");
    EXPECT_EQ(gains[0].Amount, 500);
}

TEST_F(IAPShopServiceTest, AnUnaskedPurchaseGrantsThePackOfItsProductAndIsCompleted) {
    // Nobody called Purchase, so the pack must be found from the product id alone: the test_ twin
    // leads to the same PACK_HARD_SMALL as the ordinary product.
    store->DeliverUnasked("test_foxglove.gems.small");
    const auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->id, std::string("PACK_HARD_SMALL"));
    EXPECT_TRUE(store->Unfinished().empty());
    EXPECT_EQ(store->completed.size(), 1u);

    // A product no pack is sold as stays with the store.
    store->DeliverUnasked("foxglove.unknown");
    // Neither a command nor a completion follows, so there is still one purchase command, and the
    // order stays in the store's unfinished list.
    EXPECT_EQ(Purchases().size(), 1u);
    EXPECT_EQ(store->Unfinished().size(), 1u);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "No pack is sold as the store product foxglove.unknown"));
}

}  // namespace
}  // namespace fox::menu::purchases::testing
