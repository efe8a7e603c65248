/*
 * Buys packs, weapons and unknown ids through the purchase command and checks what reaches the
 * player, the purchase index and the log. Shop records two streams: fired takes signals from the
 * bus as they run, and bought takes the module's event once it is delivered. Purchase builds the
 * command with its receipt, processes it and delivers the events, so a test can read balances,
 * unlocks and both lists right after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/data/UnlockData.h"
#include "shared-logic/modules/iap/IAPShopModule.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

struct Shop : test::InventoryTestGame {
    explicit Shop(std::shared_ptr<Definitions> defs = test::SampleDefinitions())
        : test::InventoryTestGame(test::NewProfile(), std::move(defs)) {
        module = engine.GetModule<IAPShopModule>();
        module->IAPPackBought->Subscribe([this](const std::string& id) { bought.push_back(id); });
        auto& bus = *engine.SignalBus();
        links_ += bus.SubscribeScoped<ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) {
                // A null id is written as "null", so the handler does not dereference an empty
                // value.
                fired.push_back("count " + s->Id.ValueOr("null") + " " + std::to_string(s->Amount));
            },
            this);
        links_ += bus.SubscribeScoped<UnlockItemSharedLogicSignal>(
            [this](const std::shared_ptr<UnlockItemSharedLogicSignal>& s) {
                fired.push_back("unlock " + *s->ItemId);
            },
            this);
    }
    // The id may be null, as one test needs; the payload can be replaced so that a test can look
    // for it in the log.
    void Purchase(rt::Nullable<std::string> id,
                  const char* payload = "{\"json\":\"order-1\",\"signature\":\"c2ln\"}") {
        auto record = std::make_shared<S::IAPShopModule_PurchaseIAP>();
        record->id = std::move(id);
        record->receipt = std::make_shared<StorePurchaseReceipt>();
        record->receipt->Store = "GooglePlay";
        record->receipt->TransactionID = "GPA.1234";
        record->receipt->Payload = payload;
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = 1188591200;
        envelope->CommandData = Serializer::Serialize(record);
        Command command;
        // Each purchase takes the next serial number, while the timestamp stays the same for all
        // of them.
        command.SerialNumber = engine.CommandSerialNumber() + 1;
        command.Timestamp = 638000000000000000;
        command.SerializedCommandData = Serializer::Serialize(envelope);
        engine.Process(command);
        engine.OnExecuteScheduled().Invoke();
    }
    bool Unlocked(const std::string& id) {
        return Item(id)->GetData<shared::protocol::UnlockData>()->IsUnlocked;
    }

    std::shared_ptr<IAPShopModule> module;
    std::vector<std::string> bought;
    std::vector<std::string> fired;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

TEST(IAPShopModulePurchaseTest, APackThatIsACurrencyGivesThePackThenItsCurrencyAndCounts) {
    Shop shop;
    // Balances are read before the purchase, so the checks below compare only the gain, 100 and 1.
    const int32_t hard = shop.Balance("CURRENCY_HARD");
    const int32_t real = shop.Balance("CURRENCY_REAL");
    shop.Purchase("PACK_HARD_SMALL");
    // The pack's contents are counted while the pack is (inside its count change), so heard first.
    EXPECT_EQ(shop.fired, (std::vector<std::string>{"count CURRENCY_HARD 100", "count PACK_HARD_SMALL 1",
                                                    "count CURRENCY_REAL 1"}));
    EXPECT_EQ(shop.Balance("CURRENCY_HARD"), hard + 100);  // the pack's contents
    EXPECT_EQ(shop.Balance("CURRENCY_REAL"), real + 1);
    EXPECT_EQ(shop.bought, std::vector<std::string>{"PACK_HARD_SMALL"});
    EXPECT_EQ(shop.module->PurchaseIndex(), 1);
    ASSERT_FALSE(shop.log.empty());
    EXPECT_EQ(shop.log.front(), "Try purchase: PACK_HARD_SMALL");
}

TEST(IAPShopModulePurchaseTest, WeaponsAndEquipmentInTheInventoryAreUnlocked) {
    // Weapon as the first part of the group, Equipment as any part; Weapon as a later part is not enough.
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    defs->ItemGroupDefs = std::make_shared<DefsList<ItemGroupDef>>();
    // The rows are copied one by one, because the copied definitions still share them with their
    // source; writing Group on a shared row would change it there too. Only SCOPE_X4_1 gets
    // another group, with Weapon as its second part.
    for (const auto& row : *test::SampleDefinitions()->ItemGroupDefs) {
        auto copy = std::make_shared<ItemGroupDef>();
        copy->Id = row->Id;
        copy->Group = row->Id == "SCOPE_X4_1" ? rt::Nullable<std::string>("Sets/Weapon/Scope") : row->Group;
        defs->ItemGroupDefs->push_back(copy);
    }
    Shop shop(defs);
    ASSERT_FALSE(shop.Unlocked("SHOTGUN_BREAKER"));
    ASSERT_FALSE(shop.Unlocked("SCOPE_X4"));
    shop.Purchase("SHOTGUN_BREAKER");
    EXPECT_TRUE(shop.Unlocked("SHOTGUN_BREAKER"));
    EXPECT_TRUE(shop.Logged("Unlock item with id SHOTGUN_BREAKER"));
    shop.Purchase("SCOPE_X4");
    // The purchase is counted and the attempt is logged, yet no unlock signal follows for the
    // scope: its group starts with Sets.
    EXPECT_FALSE(shop.Unlocked("SCOPE_X4"));
    EXPECT_TRUE(shop.Logged("Unlock item with id SCOPE_X4"));
    EXPECT_EQ(shop.fired, (std::vector<std::string>{"count SHOTGUN_BREAKER 1", "unlock SHOTGUN_BREAKER",
                                                    "count SCOPE_X4 1"}));
    EXPECT_EQ(shop.module->PurchaseIndex(), 2);
}

TEST(IAPShopModulePurchaseTest, AnUnknownIdOnlyLogsAndStillCountsThePurchase) {
    Shop shop;
    shop.Purchase("NO_SUCH_PACK");
    // A null id runs through to the end: it raises the purchase index like the unknown one and
    // arrives in the event as an empty string.
    shop.Purchase(nullptr);
    EXPECT_EQ(shop.module->PurchaseIndex(), 2);
    EXPECT_TRUE(shop.Logged("Cant unlock item with id NO_SUCH_PACK"));
    EXPECT_TRUE(shop.Logged("Cant get item from inventory!"));
    EXPECT_TRUE(shop.Logged("Try purchase: "));
    EXPECT_EQ(shop.bought, (std::vector<std::string>{"NO_SUCH_PACK", ""}));
}

TEST(IAPShopModulePurchaseTest, TheReceiptIsNeverLogged) {
    Shop shop;
    // One currency pack and one weapon, so the log lines of both kinds of purchase are searched
    // for the payload and for the transaction id that Purchase sets.
    shop.Purchase("PACK_HARD_SMALL", "SECRET-PAYLOAD");
    shop.Purchase("SHOTGUN_BREAKER", "SECRET-PAYLOAD");
    for (const std::string& line : shop.log) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("GPA.1234"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace fox::shared
