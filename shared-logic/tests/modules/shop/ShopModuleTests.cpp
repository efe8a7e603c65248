/*
 * Runs the shop through a whole rules engine: tabs built by ShopModule, the offer queue,
 * cooldowns, purchases, and the triggers that bring offers when a game event arrives. ShopDefs
 * makes small definitions in code and SampleDefs loads the sample game's. The Shop fixture sends
 * signals as commands stamped with its own clock, now, which a test moves forward to let offers
 * expire and cooldowns end. An offer goes from a trigger or a forced show into the queue, then
 * into the Offers tab when its group's slot is free, and leaves by purchase, expiry, hiding or
 * unlocking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "runtime/DateTime.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/modules/inventory/ItemCountChangedSignal.h"
#include "shared-logic/modules/shop/ConstructOfferSignal.h"
#include "shared-logic/modules/shop/OffersObserver.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ForceHideAllOfferSignals.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/LevelUpSharedSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

// 2024-01-01 00:00:00 UTC.
constexpr std::int64_t kStart = 1'704'067'200;

// By default an offer lasts an hour, cools down for two, does not repeat and sells one GOODS. Rows
// are written as braced lists, so the order of the fields matters.
struct OfferRow {
    const char* id;
    const char* group;
    const char* trigger;
    const char* condition;
    std::int32_t priority = 1;
    std::int32_t lifetime = 3600;
    std::int32_t cooldown = 7200;
    bool repeatable = false;
    std::vector<const char*> content = {"GOODS"};
};

// A small shop: 7 daily goods, two chests, one vertical chest, a resource pack and the given offers.
std::shared_ptr<Definitions> ShopDefs(const std::vector<OfferRow>& offers) {
    // An offer gets three rows under one id: the offer itself, a pack with its content, and a
    // group row that places it in the Offers tab.
    auto defs = std::make_shared<Definitions>();
    auto group = [&](const std::string& id, const char* tab) {
        auto row = std::make_shared<ItemShopGroupDef>();
        row->Id = id;
        row->Tab = tab;
        defs->ItemShopGroupDefs->push_back(row);
    };
    // One more than the six that the Daily tab shows, so the tests can see the cut.
    for (int i = 1; i <= 7; ++i) group("DAILY_" + std::to_string(i), "Daily");
    group("CHEST_A", "Chests");
    group("RES_A", "Resources");
    group("CHEST_B", "Chests");
    group("VCHEST", "VerticalChests");
    // Differs from Chests only in case, and must not turn up in that tab.
    group("lower_case_tab", "chests");
    for (const OfferRow& o : offers) {
        auto row = std::make_shared<ItemShopOfferDef>();
        row->Id = o.id;
        row->Group = o.group;
        row->Trigger = o.trigger;
        row->Condition = o.condition;
        row->Priority = o.priority;
        row->Lifetime = o.lifetime;
        row->Cooldown = o.cooldown;
        row->Repeatable = o.repeatable;
        defs->ItemShopOfferDefs->push_back(row);
        auto pack = std::make_shared<ItemPackDef>();
        pack->Id = o.id;
        pack->Content.Emplace();
        for (const char* key : o.content) {
            auto entry = std::make_shared<CustomKeyValuePair>();
            entry->Key = key;
            entry->Value = 1;
            pack->Content->push_back(entry);
        }
        defs->ItemPackDefs->push_back(pack);
        group(o.id, "Offers");
    }
    // Called by hand after the last row, because these definitions are built in code and not
    // deserialized.
    defs->OnAfterDeserialize();
    return defs;
}

// Loaded once and shared by the tests that only read it; a test that adds rows must load a copy of
// its own.
const std::shared_ptr<Definitions>& SampleDefs() {
    static const std::shared_ptr<Definitions> defs = [] {
        auto d = std::make_shared<Definitions>();
        DefinitionsLoader::LoadFolder(*d, std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions");
        return d;
    }();
    return defs;
}

// The game's engine with commands stamped at a clock the test moves.
struct Shop {
    // The callback captures this, so a Shop must stay in place. Tests that need two keep pointers
    // to them instead of copies.
    explicit Shop(std::shared_ptr<Definitions> defs,
                  std::shared_ptr<S::UserProfile> profile = test::RulesTestEngine::NewProfile())
        : rules(std::move(profile), std::move(defs)) {
        module = rules.engine.GetModule<ShopModule>();
        module->ShopUpdated->Subscribe([this](ShopTabType tab) { updated.push_back(tab); });
    }

    // Wraps the signal as a record in an envelope in a command. The serial number is read from the
    // engine for each command, so it stays in step even after one that threw. Delivery follows at
    // once, so updated is filled when this returns.
    void Signal(std::shared_ptr<ISharedLogicSignal> signal) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::move(signal);
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = CommandCode::CodeByName("SignalsRouterModule_ProcessSignal");
        envelope->CommandData = Serializer::Serialize(record);
        Command command;
        command.SerialNumber = rules.engine.CommandSerialNumber() + 1;
        command.Timestamp = rt::DateTime::FromUnixTimeSeconds(now).Ticks();
        command.SerializedCommandData = Serializer::Serialize(envelope);
        rules.engine.Process(command);
        rules.Deliver();
    }
    // Fires a rules signal inside the engine, as other modules do, at the last command's time.
    template <class T>
    void Fire(std::shared_ptr<T> signal) {
        // No command is made here, so the serial number stays and a changed now is not seen until
        // the next Signal.
        rules.engine.SignalBus()->FireSignal(signal);
        rules.Deliver();
    }

    shared::Shop& State() { return module->Shop(); }
    std::vector<std::string> Tab(ShopTabType tab) {
        std::vector<std::string> ids;
        auto list = module->GetShopItems(tab);
        // Tells a tab without a list from one whose list is empty, which gives no ids.
        if (list.IsNull()) return {"<absent>"};
        for (const auto& item : *list) ids.push_back(item->ItemId.ValueOr(""));
        return ids;
    }
    std::vector<std::string> Queue() {
        std::vector<std::string> ids;
        for (const auto& q : State().Queue()) ids.push_back(q->OfferId.ValueOr(""));
        return ids;
    }
    std::vector<std::string> History() {
        std::vector<std::string> ids;
        for (const auto& id : State().History()) ids.push_back(id.ValueOr(""));
        return ids;
    }
    std::int64_t CooldownEnd(const std::string& id) {
        for (const auto& c : State().Cooldowns())
            if (c->OfferId == id) return c->EndCooldownTimestamp;
        return -1;
    }
    bool Logged(const std::string& line) const {
        return std::find(rules.log.begin(), rules.log.end(), line) != rules.log.end();
    }
    std::int32_t Count(const std::string& id) {
        auto item = rules.engine.GetModule<InventoryModule>()->Inventory()->ItemsMap.at(id);
        if (auto amount = item->GetData<shared::protocol::AmountData>()) return amount->Amount;
        return item->GetData<shared::protocol::CurrencyData>()->CurrentValue();
    }

    test::RulesTestEngine rules;
    std::shared_ptr<ShopModule> module;
    std::vector<ShopTabType> updated;
    std::int64_t now = kStart;
};

using Ids = std::vector<std::string>;

// Offers that come when the player lacks hard currency, and always hold.
std::vector<OfferRow> HardOffers() {
    // W_BEST and W_TIE share the lowest priority of the Weapon group, so registration order has to
    // decide between them, and W_SLOW comes after both. CASE_ONE has its group to itself, and
    // NEVER has a condition that fails in these tests.
    return {{"W_SLOW", "Weapon", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "true", 5},
            {"W_BEST", "Weapon", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "true", 2},
            {"CASE_ONE", "Case", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "ItemCount(\"NOT_HELD\") == 0", 9},
            {"W_TIE", "Weapon", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "true", 2},
            {"NEVER", "Currency", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "Level > 100", 1}};
}

TEST(ShopModuleTest, InitBuildsTheFixedTabsAndOffersInOrder) {
    Shop shop(ShopDefs({}));
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    EXPECT_TRUE(shop.Logged("INITIALIZE SHOP MODULE"));
    // One report per tab built, in building order; Daily and Default are not among them.
    EXPECT_EQ(shop.updated, (std::vector<ShopTabType>{ShopTabType::Resources, ShopTabType::Offers,
                                                      ShopTabType::Chests, ShopTabType::VerticalChests}));
    EXPECT_EQ(shop.Tab(ShopTabType::Chests), (Ids{"CHEST_A", "CHEST_B"}));  // exact tab names only
    EXPECT_EQ(shop.Tab(ShopTabType::VerticalChests), (Ids{"VCHEST"}));
    EXPECT_EQ(shop.Tab(ShopTabType::Resources), (Ids{"RES_A"}));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    const auto chest = shop.module->GetShopItems(ShopTabType::Chests)->front();
    EXPECT_EQ(chest->CreateTimestamp, kStart);
    EXPECT_EQ(chest->ExpiredTimestamp, kStart);  // no time limit
    EXPECT_TRUE(chest->IsAvailableForBuy());
    // Daily is built only when asked for.
    EXPECT_EQ(shop.Tab(ShopTabType::Daily), Ids{"<absent>"});
    EXPECT_TRUE(shop.Logged("Don't have shop items for tab -=Daily=-"));
}

TEST(ShopModuleTest, ATabWithoutConstructorIsAbsentButStillReported) {
    Shop shop(ShopDefs({}));
    shop.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Default));
    EXPECT_TRUE(shop.Logged("There is no offering ctor for tab type Default"));
    // The tab gets an entry whose list is null, so a key in Tabs does not promise items.
    EXPECT_TRUE(shop.State().Tabs().ContainsKey(ShopTabType::Default));
    EXPECT_EQ(shop.Tab(ShopTabType::Default), Ids{"<absent>"});
    EXPECT_EQ(shop.updated, (std::vector<ShopTabType>{ShopTabType::Default}));
}

TEST(ShopModuleTest, DailyIsFreshUntilTheOffersHoldSomethingThenACopyOfThem) {
    Shop shop(ShopDefs({{"OFFER_A", "Weapon", "OnLevelUp()", "true"}}));
    shop.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Daily));
    EXPECT_EQ(shop.Tab(ShopTabType::Daily),
              (Ids{"DAILY_1", "DAILY_2", "DAILY_3", "DAILY_4", "DAILY_5", "DAILY_6"}));
    EXPECT_EQ(shop.module->GetShopItems(ShopTabType::Daily)->front()->ExpiredTimestamp, kStart + 86400);

    shop.Signal(std::make_shared<ForceShowOfferSignals>("OFFER_A"));
    shop.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Daily));
    EXPECT_EQ(shop.Tab(ShopTabType::Daily), (Ids{"OFFER_A"}));
    const auto offers = *shop.module->GetShopItems(ShopTabType::Offers);
    const auto daily = *shop.module->GetShopItems(ShopTabType::Daily);
    EXPECT_NE(offers[0], daily[0]);  // a list and items of its own

    // Once an offer has run out, Daily starts afresh.
    shop.now += 3600 + 1;
    // Only Daily is rebuilt here, yet the offer counts as run out, one second after its 3600.
    shop.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Daily));
    EXPECT_EQ(shop.Tab(ShopTabType::Daily).size(), 6u);
}

// The client keeps its engine; the back-end may build one from the stored profile between two
// commands. Both must agree: Daily once shared the Offers list object, and a purchase then changed
// Daily too on the side that had not re-read its state.
TEST(ShopModuleTest, AReReadShopHashesAsTheLiveOne) {
    const auto defs =
        ShopDefs({{"OFFER_A", "Weapon", "OnLevelUp()", "true"}, {"OFFER_B", "Case", "OnLevelUp()", "true"}});
    Shop live(defs);
    live.Signal(std::make_shared<InitShopSharedLogicSignal>());
    live.Signal(std::make_shared<ForceShowOfferSignals>("all"));
    // Built after the offers are shown, so Daily is a copy of them; that is the case in which the
    // two sides could drift apart.
    live.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Daily));

    // Called for its effect on the profile, which must hold the modules' current state before it
    // is copied.
    live.rules.engine.SerializedState();
    auto stored = Serializer::Deserialize<std::shared_ptr<S::UserProfile>>(
        Serializer::Serialize(live.rules.engine.Profile()));
    Shop reread(defs, stored);
    reread.now = live.now;
    // Equal before the purchases, so a difference found later can only come from them.
    ASSERT_EQ(reread.rules.engine.GetStateControlHash(), live.rules.engine.GetStateControlHash());

    for (Shop* side : {&live, &reread}) {
        side->now += 60;
        // Both sides get the same commands at the same times. Buying OFFER_A in Offers takes it
        // out of that tab but must leave Daily's own OFFER_A alone.
        side->Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "OFFER_A"));
        side->Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Daily, "OFFER_B"));
    }
    // Still both, OFFER_B too: an item bought in Daily stays in the list. The order is that of the
    // Offers tab when it was copied.
    EXPECT_EQ(live.Tab(ShopTabType::Daily), (Ids{"OFFER_B", "OFFER_A"}));
    EXPECT_EQ(reread.rules.engine.GetStateControlHash(), live.rules.engine.GetStateControlHash());
    EXPECT_EQ(reread.rules.engine.SerializedState(), live.rules.engine.SerializedState());
}

TEST(ShopModuleTest, TheQueueHoldsThreePerGroupAndTheNewestFreeOneIsShown) {
    std::vector<OfferRow> rows;
    // Conditions that never hold: only the signals below bring offers.
    for (const char* id : {"W1", "W2", "W3", "W4"}) rows.push_back({id, "Weapon", "OnLevelUp()", "false"});
    rows.push_back({"C1", "Case", "OnLevelUp()", "false"});
    Shop shop(ShopDefs(rows));
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    auto offer = [&](const char* id) {
        // Returns the definition the engine itself holds, and the id must be one of the rows
        // above.
        return std::static_pointer_cast<ItemShopOfferDef>(*std::find_if(
            shop.rules.engine.Defs()->ItemShopOfferDefs->begin(),
            shop.rules.engine.Defs()->ItemShopOfferDefs->end(), [id](const auto& d) { return d->Id == id; }));
    };

    // Weapon and Case are separate groups with a slot each, so both offers are shown at once and
    // nothing waits.
    shop.Fire(std::make_shared<ConstructOfferSignal>(std::vector{offer("W1"), offer("C1")}));
    EXPECT_TRUE(shop.Logged("Offer W1 triggered! SlotType is: Weapon"));
    // The tab takes the queue from its newest end.
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"C1", "W1"}));
    EXPECT_EQ(shop.Queue(), Ids{});

    // The Weapon slot is taken: these wait, and only three of the group may.
    shop.Fire(std::make_shared<ConstructOfferSignal>(std::vector{offer("W2"), offer("W3")}));
    shop.Fire(std::make_shared<ConstructOfferSignal>(std::vector{offer("W4")}));
    EXPECT_EQ(shop.Queue(), (Ids{"W2", "W3", "W4"}));
    shop.Fire(std::make_shared<ConstructOfferSignal>(std::vector{offer("W1")}));
    // W1 would be the fourth weapon offer in the queue, so the oldest, W2, is dropped. Being on
    // show does not keep W1 out of the queue when it comes by this signal.
    EXPECT_TRUE(shop.Logged("Got more than max offers. Remove W2 from queue"));
    EXPECT_EQ(shop.Queue(), (Ids{"W3", "W4", "W1"}));

    // When W1 is bought the newest queued weapon offer takes the slot; the older stay queued.
    shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "W1"));
    // This is the W1 from the queue, not the one just bought. C1 keeps its place in front.
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"C1", "W1"}));
    EXPECT_EQ(shop.Queue(), (Ids{"W3", "W4"}));
}

TEST(ShopModuleTest, AnExpiredOfferLeavesWithACooldownFromItsExpiry) {
    Shop shop(ShopDefs({{"OFFER_A", "Weapon", "OnLevelUp()", "true", 1, 3600, 7200}}));
    shop.Signal(std::make_shared<ForceShowOfferSignals>("OFFER_A"));
    const std::int64_t expiry = kStart + 3600;
    EXPECT_EQ(shop.module->GetShopItems(ShopTabType::Offers)->front()->ExpiredTimestamp, expiry);

    shop.now = expiry - 1;
    shop.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Offers));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"OFFER_A"}));
    shop.now = expiry + 500;  // expiry is reached exactly at ExpiredTimestamp; the cooldown counts from there
    shop.Signal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Offers));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    // The rebuild came 500 seconds late, and those seconds do not lengthen the cooldown: it ends
    // at kStart + 10800.
    EXPECT_EQ(shop.CooldownEnd("OFFER_A"), expiry + 7200);
    EXPECT_EQ(shop.History(), Ids{});

    // Initialising drops the cooldowns that have ended.
    shop.now = expiry + 7200 - 1;
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    // One second is left, so the cooldown stays; the next initialising, at its exact end, removes
    // it.
    EXPECT_EQ(shop.CooldownEnd("OFFER_A"), expiry + 7200);
    shop.now = expiry + 7200;
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    EXPECT_EQ(shop.CooldownEnd("OFFER_A"), -1);
}

TEST(ShopModuleTest, BuyingAnOfferRecordsItAndStartsItsCooldown) {
    Shop shop(ShopDefs({{"OFFER_A", "Weapon", "OnLevelUp()", "true", 1, 3600, 7200}}));
    shop.Signal(std::make_shared<ForceShowOfferSignals>("OFFER_A"));
    shop.now += 100;
    // Forgets the update from the forced show, so that the list below holds just the one from the
    // purchase.
    shop.updated.clear();
    shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "OFFER_A"));
    EXPECT_TRUE(shop.Logged("Handle buy item OFFER_A tab Offers"));
    EXPECT_EQ(shop.History(), (Ids{"OFFER_A"}));
    // A purchase starts the cooldown at the time of buying, 100 seconds in, and not at the expiry
    // the offer would have had at 3600.
    EXPECT_EQ(shop.CooldownEnd("OFFER_A"), kStart + 100 + 7200);
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    EXPECT_EQ(shop.updated, (std::vector<ShopTabType>{ShopTabType::Offers}));

    // A fixed tab's item only records the time.
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    shop.now += 5;
    shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Chests, "CHEST_B"));
    const auto chests = *shop.module->GetShopItems(ShopTabType::Chests);
    EXPECT_TRUE(chests[0]->IsAvailableForBuy());
    EXPECT_FALSE(chests[1]->IsAvailableForBuy());
    EXPECT_EQ(chests[1]->BuyTimestamp, shop.now);
}

TEST(ShopModuleTest, BuyingFailsInATabThatWasNeverBuiltOrForAnUnknownOffer) {
    Shop shop(ShopDefs({}));
    // Nothing has been initialised, so the Chests tab has no entry to look in. Below, the Offers
    // tab exists but is empty, which gives the other exception type.
    EXPECT_THROW(shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Chests, "CHEST_A")),
                 std::out_of_range);
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    EXPECT_THROW(
        shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "NO_SUCH_OFFER")),
        std::invalid_argument);
}

TEST(ShopModuleTest, ForcedShowAndHide) {
    Shop shop(ShopDefs({{"A", "Weapon", "OnLevelUp()", "true"},
                        {"B", "Weapon", "OnLevelUp()", "true"},
                        {"C", "Case", "OnLevelUp()", "true"}}));
    // An id that matches no offer changes nothing, so not even a tab update goes out.
    shop.Signal(std::make_shared<ForceShowOfferSignals>("nothing"));
    EXPECT_TRUE(shop.updated.empty());
    // The word all is matched whatever its case. A, B and C are queued in that order; C and B are
    // the newest of their groups and are shown, and A waits for the Weapon slot.
    shop.Signal(std::make_shared<ForceShowOfferSignals>("aLl"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"C", "B"}));
    EXPECT_EQ(shop.Queue(), (Ids{"A"}));
    // Leaves a history entry and a cooldown for B and lets A into the slot, so that the hide has
    // those to clear as well as the tab.
    shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "B"));
    shop.Signal(std::make_shared<ForceHideAllOfferSignals>());
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    EXPECT_EQ(shop.Queue(), Ids{});
    EXPECT_EQ(shop.History(), Ids{});
    EXPECT_TRUE(shop.State().Cooldowns().empty());
}

// The tab constructors are kept between rebuilds: a shop read again (a rollback, a reload) must be the
// one they build over, not the one they were first made for.
TEST(ShopModuleTest, TabsAreBuiltOverTheShopTheModuleHoldsNow) {
    const auto defs =
        ShopDefs({{"A", "Weapon", "OnLevelUp()", "true"}, {"B", "Case", "OnLevelUp()", "true"}});
    Shop shop(defs);
    shop.Signal(std::make_shared<ForceShowOfferSignals>("A"));

    // Writing the state and reading it back replaces the module's shop with an equal one, so a
    // constructor still tied to the old object would put B in the wrong shop.
    shop.module->SerializedState(shop.module->SerializedState());
    shop.Signal(std::make_shared<ForceShowOfferSignals>("B"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"A", "B"}));
    EXPECT_EQ(shop.Queue(), Ids{});

    // Another player's shop, with nothing shown yet.
    Shop fresh(defs);
    shop.module->SerializedState(fresh.module->SerializedState());
    shop.Signal(std::make_shared<ForceShowOfferSignals>("B"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"B"}));
    // The state was handed over as bytes, so showing B in one engine leaves the other without an
    // Offers tab.
    EXPECT_EQ(fresh.Tab(ShopTabType::Offers), (Ids{"<absent>"}));
}

TEST(OfferTriggersTest, TheBestAvailableOfferOfEachGroupIsQueuedWhenItsEventArrives) {
    Shop shop(ShopDefs(HardOffers()));
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    // Initialising considers every offer at once; the tab takes the queue from its newest end.
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"CASE_ONE", "W_BEST"}));
    // Clears what initialising showed, so the tabs below come from the events alone.
    shop.Signal(std::make_shared<ForceHideAllOfferSignals>());

    // The triggers name CURRENCY_HARD, so the same event for another currency brings nothing.
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_SOFT"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    // Lowest priority per group, the first registered on a tie; a condition that fails keeps NEVER out.
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"CASE_ONE", "W_BEST"}));

    // Shown offers are left out, so the next weapon offer is chosen and waits for the slot.
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    // W_BEST is on show, so W_TIE with priority 2 goes before W_SLOW with 5. CASE_ONE is on show
    // too, and its group has no other offer.
    EXPECT_EQ(shop.Queue(), (Ids{"W_TIE"}));
    shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "W_BEST"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"CASE_ONE", "W_TIE"}));

    // Long after: W_BEST's cooldown is over but it does not repeat; the two on show were still shown
    // when the event came, and expire with the rebuild.
    shop.now += 1'000'000;
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"W_SLOW"}));
    // Counted from its own expiry, kStart + 3600, although the rebuild that removed it came at
    // kStart + 1,000,000.
    EXPECT_EQ(shop.CooldownEnd("CASE_ONE"), kStart + 3600 + 7200);
}

TEST(OfferTriggersTest, ARepeatableOfferComesBackAfterItsCooldown) {
    // The final true makes it repeatable, so being in the history does not rule it out.
    Shop shop(ShopDefs(
        {{"GEMS", "Currency", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "true", 1, 3600, 7200, true}}));
    // The observer watches from the start, before the shop is initialised.
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"GEMS"}));
    shop.Signal(std::make_shared<BuyShopItemSharedLogicSignal>(ShopTabType::Offers, "GEMS"));
    shop.updated.clear();
    // Bought at kStart, so the cooldown ends at kStart + 7200: one second early brings nothing,
    // and the next second brings it back.
    shop.now += 7199;
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    EXPECT_TRUE(shop.updated.empty());  // nothing chosen: no signal and no rebuild
    shop.now += 1;
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"GEMS"}));
    EXPECT_EQ(shop.History(), (Ids{"GEMS"}));
}

// The back-end builds its engine from the stored profile for every batch: its observer must hear
// the batch's first event as the client's long-running one does.
TEST(OfferTriggersTest, AnEngineBuiltFromTheStoredProfileTriggersAsTheLiveOne) {
    const auto defs = ShopDefs({{"GEMS", "Currency", "OnNotEnoughCurrency(\"CURRENCY_HARD\")", "true"}});
    Shop live(defs);
    live.Signal(std::make_shared<InitShopSharedLogicSignal>());
    // Initialising has already shown GEMS; hiding it leaves the event below to bring it back.
    live.Signal(std::make_shared<ForceHideAllOfferSignals>());
    live.rules.engine.SerializedState();
    Shop reread(defs, Serializer::Deserialize<std::shared_ptr<S::UserProfile>>(
                          Serializer::Serialize(live.rules.engine.Profile())));
    for (Shop* side : {&live, &reread})
        side->Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    // No InitShop was sent to this engine itself: it watches for events from the moment it is
    // built.
    EXPECT_EQ(reread.Tab(ShopTabType::Offers), (Ids{"GEMS"}));
    EXPECT_EQ(reread.rules.engine.GetStateControlHash(), live.rules.engine.GetStateControlHash());
}

TEST(OfferTriggersTest, TriggersSubscribeTheirEventsWithTheirArguments) {
    Shop shop(ShopDefs({{"X_OR_UP", "Weapon", "OnItemCountChanged(\"X\") || OnLevelUp()", "true"},
                        {"Y_ONLY", "Case", "OnItemCountChanged(\"Y\")", "true"}}));
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    const auto& map = shop.module->OfferObserver()->OfferMap();
    // Three calls in the two triggers but two event classes, and an entry belongs to a class.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, &rt::TypeOf<ItemCountChangedSignal>());
    // X_OR_UP and Y_ONLY both wait for an item count; X_OR_UP is listed again under the level up
    // event.
    EXPECT_EQ(map.begin()->second.size(), 2u);  // an offer per call of its trigger
    shop.Signal(std::make_shared<ForceHideAllOfferSignals>());

    shop.Fire(std::make_shared<ItemCountChangedSignal>("Z"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), Ids{});
    shop.Fire(std::make_shared<ItemCountChangedSignal>("Y"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"Y_ONLY"}));
    shop.Fire(std::make_shared<LevelUpSharedSignal>());
    // X_OR_UP comes through the second call of its trigger, and the offer already shown stays in
    // front.
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"Y_ONLY", "X_OR_UP"}));
}

TEST(OfferTriggersTest, ABrokenTriggerIsAnError) {
    // Triggers are read while the engine is built, so the constructor throws. The first text does
    // not parse; the second ends in Level, which is a value and not an event.
    EXPECT_THROW(Shop(ShopDefs({{"BAD", "Weapon", "OnLevelUp(", "true"}})), std::exception);
    EXPECT_THROW(Shop(ShopDefs({{"BAD", "Weapon", "OnLevelUp() || Level", "true"}})), std::invalid_argument);
}

// For the sample game, where other offers may be on show too and a whole list would tie the test
// to the content.
bool Has(const Ids& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The sample game: hard currency starts at 50, and OFFER_GEMS_LOW wants less than 50.
TEST(OfferTriggersTest, TheSampleGamesGemOfferFollowsTheCurrency) {
    Shop shop(SampleDefs());
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    EXPECT_FALSE(Has(shop.Tab(ShopTabType::Offers), "OFFER_GEMS_LOW"));
    // 50 is not less than 50, so the first event did not bring the offer; 50 - 10 = 40 meets the
    // condition.
    shop.Signal(std::make_shared<ChangeItemCountSharedLogicSignal>("CURRENCY_HARD", -10));
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_HARD"));
    EXPECT_TRUE(Has(shop.Tab(ShopTabType::Offers), "OFFER_GEMS_LOW"));
}

TEST(OfferTriggersTest, AnOfferOfAnItemThePlayerOwnsForGoodIsNeverChosen) {
    // Loads a copy of its own, because SampleDefs is shared and these rows must not reach other
    // tests.
    auto defs = std::make_shared<Definitions>();
    DefinitionsLoader::LoadFolder(*defs, std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions");
    // Adds an offer and a pack with the same id, holding one of the item. The groups passed below
    // differ, so the three do not compete for a slot.
    auto add = [&](const char* id, const char* group, const char* item) {
        auto offer = std::make_shared<ItemShopOfferDef>();
        offer->Id = id;
        offer->Group = group;
        offer->Trigger = "OnNotEnoughCurrency(\"CURRENCY_SOFT\")";
        offer->Condition = "true";
        offer->Lifetime = 3600;
        defs->ItemShopOfferDefs->push_back(offer);
        auto pack = std::make_shared<ItemPackDef>();
        pack->Id = id;
        auto entry = std::make_shared<CustomKeyValuePair>();
        entry->Key = item;
        entry->Value = 1;
        pack->Content.Emplace().push_back(entry);
        defs->ItemPackDefs->push_back(pack);
    };
    add("OWNED_RIFLE", "Weapon", "RIFLE_AR");      // the starting rifle
    add("NEW_SMG", "Equipment", "SMG_VIPER");      // not unlocked yet
    add("MORE_GRENADES", "Case", "GRENADE_FRAG");  // a consumable the player holds
    Shop shop(defs);
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    shop.Signal(std::make_shared<ForceHideAllOfferSignals>());
    shop.Signal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("CURRENCY_SOFT"));
    const Ids shown = shop.Tab(ShopTabType::Offers);
    // Owning the rifle rules its offer out although its condition is plainly true; a consumable
    // can be bought again, so holding some does not count.
    EXPECT_FALSE(Has(shown, "OWNED_RIFLE"));
    EXPECT_TRUE(Has(shown, "NEW_SMG"));
    EXPECT_TRUE(Has(shown, "MORE_GRENADES"));
}

TEST(OfferTriggersTest, UnlockingAnItemWithdrawsItsOffers) {
    Shop shop(SampleDefs());
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    shop.Signal(std::make_shared<ForceHideAllOfferSignals>());
    shop.Signal(std::make_shared<ForceShowOfferSignals>("OFFER_STARTER"));
    shop.Signal(std::make_shared<ForceShowOfferSignals>("OFFER_SUPPLY"));
    ASSERT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"OFFER_STARTER", "OFFER_SUPPLY"}));

    shop.Signal(std::make_shared<UnlockItemSharedLogicSignal>("SMG_VIPER"));
    // Log lines are compared whole, so this text must match the module's letter for letter.
    EXPECT_TRUE(shop.Logged("Cleaer offers SMG_VIPER"));
    EXPECT_TRUE(shop.Logged("Set offer used for OFFER_STARTER"));
    EXPECT_EQ(shop.Tab(ShopTabType::Offers), (Ids{"OFFER_SUPPLY"}));
    // The withdrawn offer is recorded in the history as a bought one would be, while OFFER_SUPPLY
    // stays on show.
    EXPECT_EQ(shop.History(), (Ids{"OFFER_STARTER"}));
}

TEST(ShopModuleTest, ADamagedStoredShopIsLoggedAndTheOldOneKept) {
    Shop shop(ShopDefs({}));
    shop.Signal(std::make_shared<InitShopSharedLogicSignal>());
    const rt::Bytes before = shop.module->SerializedState();
    // One unreadable byte in place of a state: the module must log it and keep the shop it has,
    // byte for byte.
    shop.module->SerializedState(rt::Bytes{0xc1});
    EXPECT_EQ(shop.module->SerializedState(), before);
    EXPECT_NE(std::find_if(shop.rules.log.begin(), shop.rules.log.end(),
                           [](const std::string& l) {
                               return l.rfind("Something wrong with shop because of: ", 0) == 0;
                           }),
              shop.rules.log.end());
}

}  // namespace
}  // namespace fox::shared
