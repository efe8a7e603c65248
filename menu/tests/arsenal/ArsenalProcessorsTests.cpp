/*
 * Runs the arsenal's button processors against the sample game's rules and checks what they show
 * and what a press does. A test puts items into the shared context data, calls Evaluate, then
 * reads the state name, the markers and the presence of an action. A press fires signals on the
 * bus, where the trace records them in order, the fake wallet answers purchases and the rules
 * change the inventory that the test reads back. Evaluate has to run before a press, and again
 * after the data changes, because the outcome belongs to the last evaluation. Tests clear the
 * trace just before a press, so that signals from their own preparation do not count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/Debug.h"
#include "engine/log/LogConsole.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/arsenal/flows/UpgradeSlotProcessors.h"
#include "menu/arsenal/screen/DefWrapper.h"
#include "menu/arsenal/screen/ItemRealCurrencyFakeDef.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "menu/tests/arsenal/ProcessorTestSupport.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu::testing {
namespace {

using Names = std::vector<std::string>;
using ItemPtr = std::shared_ptr<shared::protocol::Item>;

// The sample game's rules, the client data over them and the rules signal router; the player at
// level 1 with the sample's starting inventory, a wallet over it and the store's prices.
class ArsenalProcessorTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        // The sink goes in before the items and the service are loaded, so errors logged while
        // loading are captured as well.
        engine::Debug::console()->AddSink(log);
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        data = context->GetDataGroup<matchnet::ClientContextDataGroup>();
        // Player level 1 is the baseline: it keeps SMG_VIPER, which needs level 3, behind its
        // level lock until a test raises the level.
        data->ExperienceData->Level = 1;
        trace = std::make_unique<SignalTrace>(*bus);
        // Signals outside this list leave no mark in the trace, so a test that expects an exact or
        // empty list of names speaks for these types alone. A test about a further signal has to
        // add its type here.
        trace->Watch<ui::CurrencySpentLocalSignal, ui::UnlockWeaponBodyPartSignal, ui::ItemStateChangedSignal,
                     shared::UnlockItemSharedLogicSignal, shared::EquipItemSharedLogicSignal,
                     ui::ItemEquipNotificationSignal, ui::ItemUnEquipNotificationSignal,
                     shared::UpgradeItemLevelSharedLogicSignal, shared::ChangeItemCountSharedLogicSignal,
                     shared::EquipUpgradeSharedLogicSignal, shared::UnEquipUpgradeSharedLogicSignal,
                     ui::TryBuyItemSignal, ui::TryBuyIapRequestSignal, ui::BuyShopCaseSignal,
                     ui::ToShopClickSignal, ui::UpgradeItemPreviewClickSignal>();
        // After the trace, so that a purchase shows before what it runs.
        wallet = std::make_unique<FakeWallet>(
            *bus, [this] { return &game->Items(); }, processor);
        // These three handlers use the fixture as their owner, which is the key TearDown passes to
        // drop them together. The names are appended in firing order, so a test can tell which
        // item was redrawn first.
        bus->Subscribe<ui::ItemStateChangedSignal>(
            [this](const std::shared_ptr<ui::ItemStateChangedSignal>& s) { changed.push_back(s->ItemName); },
            this);
        // The request is copied whole, its SuccessAction included. No store runs here: a test
        // plays a successful purchase by calling that action itself.
        bus->Subscribe<ui::TryBuyIapRequestSignal>([this](const ui::TryBuyIapRequestSignal& s) { iap = s; },
                                                   this);
        bus->Subscribe<ui::CurrencySpentLocalSignal>(
            [this](const ui::CurrencySpentLocalSignal& s) { spent = s; }, this);
    }
    void TearDown() override {
        // The handlers capture the fixture, so they must be off the bus before it is destroyed.
        // The console is reached through a static accessor and outlives the test, so the sink is
        // taken off as well, or it would go on collecting the messages of later tests.
        bus->UnSubscribeFromAll(this);
        engine::Debug::console()->RemoveSink(log);
    }

    ItemPtr Item(const std::string& id) { return game->Item(id); }
    void Show(const std::string& id) { data->PreviewedItemData->Item = Item(id); }
    // Sets both the previewed item and the upgrade process item. The second one decides which
    // button the weapon upgrade processor offers: with it set, an affordable upgrade gives
    // UpgradeArsenalItemState, and with it null the same rifle gives
    // UpgradePreviewArsenalItemState. Show alone leaves an earlier process item in place, so a
    // test that goes back to the selection screen has to null it.
    void ShowInUpgradeProcess(const std::string& id) {
        Show(id);
        data->PreviewedUpgradeProcessItemData->Item = Item(id);
    }
    // A rules signal as the arsenal fires it: routed into the rules at once.
    void Fire(const std::shared_ptr<shared::ISharedLogicSignal>& signal) {
        bus->FireDynamicSignal(std::dynamic_pointer_cast<rt::Object>(signal));
    }
    // Changes a count through the rules rather than by writing the data. Cards and currencies go
    // the same way, by id, and a negative amount takes away: -1500 of CURRENCY_SOFT empties the
    // sample's starting balance.
    void Grant(const std::string& id, std::int32_t amount) {
        auto change = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
        change->Id = id;
        change->Amount = amount;
        Fire(change);
    }
    // Unlocks through the rules without price, cards or level check by the processors, and does
    // not equip the item: RIFLE_AR is still the equipped weapon after SMG_VIPER is unlocked this
    // way.
    void Unlock(const std::string& id) {
        auto unlock = std::make_shared<shared::UnlockItemSharedLogicSignal>();
        unlock->ItemId = id;
        Fire(unlock);
    }
    // The player can buy RIFLE_AR's level 2: player level 3, 10 cards and 30 weapon parts.
    void ReadyToUpgradeRifle(std::int32_t cards = 10) {
        // Fulfils the three conditions for level 2 at once. The sample starts with 20 weapon
        // parts, so 10 more make exactly the price of 30 and a purchase ends at 0. Passing 9 cards
        // leaves the card count as the one condition not met.
        data->ExperienceData->Level = 3;
        Grant("RIFLE_AR", cards);
        Grant("CURRENCY_WEAPONUPGRADE", 10);
    }
    // Reads the live item, so it shows what the rules have done so far. The item must carry
    // LevelData, since the pointer is used unchecked.
    std::int32_t LevelOf(const std::string& id) {
        return Item(id)->GetData<shared::protocol::LevelData>()->Level;
    }
    bool UnlockedNow(const std::string& id) {
        return Item(id)->GetData<shared::protocol::UnlockData>()->IsUnlocked;
    }
    // The client data's definitions with one key's definitions replaced (the items service keeps its own).
    void UseDefinitions(const std::string& key,
                        const std::shared_ptr<shared::protocol::WrappedDefinitionsData>& defs) {
        // The replacement goes into a copy of the dictionary, and the context is then pointed at
        // the copy, so whoever holds the old dictionary keeps the old definitions. A second call
        // copies the current dictionary and so keeps earlier replacements. The key may be new, as
        // with STIM_RUSH_2.
        auto copy = std::make_shared<matchnet::DefinitionsContextData::Dictionary>(
            *data->DefinitionsContextData->Definitions);
        (*copy)[key] = defs;
        data->DefinitionsContextData->Definitions = copy;
    }
    // The definitions of `key` with an ItemIapDef added.
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WithIap(
        const shared::protocol::WrappedDefinitionsData& defs, const std::string& iapId) {
        // The list is a copy, so the added definition stays out of the source. The game currency
        // price stays in it beside the store product, which lets a test check which of the two a
        // processor follows.
        auto list = defs.DefinitionsList();
        auto iapDef = std::make_shared<shared::ItemIapDef>();
        iapDef->IapId = iapId;
        list.push_back(iapDef);
        return std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(list));
    }
    // The definitions with their price replaced.
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WithPrice(
        const shared::protocol::WrappedDefinitionsData& defs, const std::string& currency,
        std::int32_t cost) {
        auto list = defs.DefinitionsList();
        // Every old ItemCurrencyDef is removed before the new one is appended, so exactly one
        // price is left and a lookup cannot find the former one. The other definitions, such as
        // the level and card requirements, are carried over.
        std::erase_if(list,
                      [](const auto& def) { return dynamic_cast<shared::ItemCurrencyDef*>(def.get()); });
        auto price = std::make_shared<shared::ItemCurrencyDef>();
        price->Currency = currency;
        price->Cost = cost;
        list.push_back(price);
        return std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(list));
    }
    // Counts the signals that reached the rules router, matched by runtime type name. The trace
    // shows what was fired on the bus, while this shows what was routed, so a signal routed twice
    // would show here. Null entries are skipped.
    std::size_t RoutedOf(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& signal : RoutedSignals())
            if (signal && dynamic_cast<rt::Object*>(signal.get())->GetType().Name() == name) ++n;
        return n;
    }

    // Created with the fixture, so it exists before SetUp hands it to the console. It is shared
    // because the console and the test both use it.
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<matchnet::ClientContextDataGroup> data;
    std::unique_ptr<FakeWallet> wallet;
    std::unique_ptr<SignalTrace> trace;
    // Passed to the upgrade processors alone, since the equip and consumable ones are built
    // without store prices. It is where the 4.99 USD shown for SHOTGUN_BREAKER comes from.
    std::shared_ptr<FakeIapPrices> prices = std::make_shared<FakeIapPrices>();
    Names changed;
    // Holds the last request and is empty until one is fired, so tests assert that it has a value
    // before reading it. The same goes for the spent signal below.
    std::optional<ui::TryBuyIapRequestSignal> iap;
    std::optional<ui::CurrencySpentLocalSignal> spent;
};

// What one evaluation of a processor leaves.
struct Outcome {
    std::string state;
    // Compared as a vector, so the order in which a processor adds its markers is part of the
    // expectation.
    Names markers;
    // Whether the bottom button has an action; the top button is not looked at here.
    bool action = false;
};

enum class Screen { Weapon, BodyPart, Consumable };

template <class TProcessor>
Outcome EvaluateBottom(const std::shared_ptr<matchnet::ClientContextDataGroup>& data,
                       const std::shared_ptr<core::SignalBus>& bus) {
    // A new controller for every call, so nothing from an earlier evaluation can leak into the
    // result. The controller is gone on return, which is why the outcome holds names and a flag
    // instead of the markers themselves.
    EvaluatingController<TProcessor> controller(data, bus);
    controller.Evaluate();
    return {controller.CurrentName(), controller.Markers(), controller.HasBottomAction()};
}

// --- the shared conditions and actions

TEST_F(ArsenalProcessorTest, TheLevelLockTestsTheNextLevelsDefinitionsOrTheItemsOwnWhileLocked) {
    // RIFLE_AR at level 2 looks up "RIFLE_AR_3" (player level 5), not "RIFLE_AR_2" (3).
    Item("RIFLE_AR")->GetData<shared::protocol::LevelData>()->Level = 2;
    // The player is at level 1, so either definition would lock the upgrade. Just the reported
    // number tells them apart: 5 comes from RIFLE_AR_3, while 3 would mean the current level's
    // definitions had been read.
    Show("RIFLE_AR");
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    upgrade.Evaluate();
    ASSERT_TRUE(upgrade.Marker<ui::LockedByLevel>());
    EXPECT_EQ(upgrade.Marker<ui::LockedByLevel>()->Level, 5);

    // A locked item: its own definitions (SMG_VIPER_1, level 3).
    Show("SMG_VIPER");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    ASSERT_TRUE(upgrade.Marker<ui::LockedByLevel>());
    EXPECT_EQ(upgrade.Marker<ui::LockedByLevel>()->Level, 3);
    EXPECT_TRUE(upgrade.Marker<ui::LockedByFact>());
}

TEST_F(ArsenalProcessorTest, AGameCurrencyUnlockSpendsThenUnlocksThenEquipsAndTheRulesAgree) {
    // Level 3 and 10 cards meet SMG_VIPER's requirements, and the starting 1500 soft currency is
    // exactly its price. The top button therefore has an action, and the balance of 0 afterwards
    // shows that one charge was made.
    data->ExperienceData->Level = 3;
    Grant("SMG_VIPER", 10);
    Show("SMG_VIPER");
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    auto price = upgrade.Marker<DefWrapper<shared::ItemCurrencyDef>>();
    ASSERT_TRUE(price && price->Def);
    EXPECT_EQ(*price->Def->Currency, "CURRENCY_SOFT");
    EXPECT_EQ(price->Def->Cost, 1500);
    ASSERT_TRUE(upgrade.HasTopAction());

    trace->Names.clear();
    changed.clear();
    upgrade.PressTop();
    // The wallet answers TryBuyItemSignal by running the purchase. The spend is reported first,
    // then the item is unlocked in the rules, and only then equipped, since a locked item cannot
    // be worn. The charge reaches the rules last, as ChangeItemCountSharedLogicSignal.
    EXPECT_EQ(trace->Names,
              (Names{"TryBuyItemSignal", "CurrencySpentLocalSignal", "UnlockWeaponBodyPartSignal",
                     "ItemStateChangedSignal", "UnlockItemSharedLogicSignal", "ItemStateChangedSignal",
                     "ItemStateChangedSignal", "EquipItemSharedLogicSignal", "ItemEquipNotificationSignal",
                     "ChangeItemCountSharedLogicSignal"}));
    // The item it replaces in its group, then itself.
    EXPECT_EQ(changed, (Names{"SMG_VIPER", "RIFLE_AR", "SMG_VIPER"}));
    ASSERT_TRUE(spent);
    // An unlock reports Source 3 and upgrade level 0, whereas a bought level reports Source 4 and
    // the new level.
    EXPECT_EQ(spent->Source, 3);
    EXPECT_EQ(spent->ItemId, "SMG_VIPER");
    EXPECT_EQ(spent->UpgradeLvl, 0);
    EXPECT_EQ(spent->Amount, 1500);
    EXPECT_TRUE(UnlockedNow("SMG_VIPER"));
    EXPECT_EQ(wallet->Balance("CURRENCY_SOFT"), 0);
    // This controller serves only to look up the equipment entry by the item's id, so it is not
    // evaluated. It checks the rules' own data: the press must have equipped the weapon there, not
    // just announced it.
    EXPECT_TRUE(EvaluatingController<WeaponEquipProcessor>(data, bus)
                    .ItemEquip(Item("SMG_VIPER")->GetData<shared::protocol::IdIntData>().get())
                    ->IsEquipped);
}

TEST_F(ArsenalProcessorTest, ARealMoneyUnlockGoesThroughTheStoreAndNeverUnlocksThroughTheRules) {
    // The sample sells SHOTGUN_BREAKER for real money.
    data->ExperienceData->Level = 6;
    // With level 6 and 20 cards the level and card conditions are met, which leaves the price as
    // the one thing under test.
    Grant("SHOTGUN_BREAKER", 20);
    Show("SHOTGUN_BREAKER");
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    // The counter is zeroed right before the evaluation. It must still be 0 afterwards: a price in
    // real money is shown without asking the wallet for a balance, so the missing CURRENCY_REAL
    // does not lock the button.
    wallet->Checks = 0;
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    auto real = upgrade.Marker<DefWrapper<ItemRealCurrencyFakeDef>>();
    ASSERT_TRUE(real && real->Def);
    EXPECT_EQ(real->Def->Price, rt::Decimal::Parse("4.99"));
    EXPECT_EQ(real->Def->CurrencyCode, "USD");
    EXPECT_FALSE(upgrade.Marker<ui::LockedByCurrency>()) << "the player holds no CURRENCY_REAL";
    EXPECT_EQ(wallet->Checks, 0);

    trace->Names.clear();
    upgrade.PressTop();
    EXPECT_EQ(trace->Names, (Names{"TryBuyIapRequestSignal"}));
    ASSERT_TRUE(iap);
    EXPECT_EQ(iap->IapId, "foxglove.weapon.breaker");
    EXPECT_EQ(iap->PackId, "SHOTGUN_BREAKER");
    // Plays the store's success. The trace is not cleared in between, so the count of 0 below
    // covers both the press and this callback. What the callback does is report the spend, with
    // the store product's id in ItemId instead of the item's name.
    iap->SuccessAction();
    EXPECT_EQ(std::count(trace->Names.begin(), trace->Names.end(), "UnlockItemSharedLogicSignal"), 0);
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->CurrencyType, "CURRENCY_REAL");
    EXPECT_EQ(spent->ItemId, "foxglove.weapon.breaker");
    EXPECT_EQ(spent->Amount, 3);
    EXPECT_FALSE(UnlockedNow("SHOTGUN_BREAKER")) << "the store's purchase unlocks it, not the arsenal";
}

TEST_F(ArsenalProcessorTest, APriceInRealMoneyWithoutAStoreProductIsRefusedAndGrantsNothing) {
    ReadyToUpgradeRifle();
    // The player holds the full 30, so a refusal cannot be put down to a short balance. The
    // definitions price level 2 in CURRENCY_REAL but contain no ItemIapDef to buy it with.
    Grant("CURRENCY_REAL", 30);
    UseDefinitions("RIFLE_AR_2", WithPrice(*data->DefinitionsContextData->Definitions->at("RIFLE_AR_2"),
                                           "CURRENCY_REAL", 30));
    ShowInUpgradeProcess("RIFLE_AR");
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    upgrade.Evaluate();
    // The evaluation still offers the upgrade. The refusal comes at the press, which logs an error
    // and fires none of the traced signals, so level and balance stay as they were.
    ASSERT_EQ(upgrade.CurrentName(), "UpgradeArsenalItemState");
    trace->Names.clear();
    upgrade.PressTop();
    EXPECT_TRUE(trace->Names.empty());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "<b>RIFLE_AR</b> is priced in CURRENCY_REAL"));
    EXPECT_EQ(LevelOf("RIFLE_AR"), 1);
    EXPECT_EQ(wallet->Balance("CURRENCY_REAL"), 30);
}

TEST_F(ArsenalProcessorTest, TheWayToACaseOpensTheItemsCaseOrTheShopsCasesTab) {
    EvaluatingController<ConsumableTopProcessor> top(data, bus);
    trace->Names.clear();
    // Called directly, without an evaluation or a previewed item, because the target depends on
    // the id passed in. SMG_VIPER has an entry in the case map and opens its case; "x" has none,
    // so it logs an error and falls back to the shop.
    top.Processor().GetFromCasesIntention("SMG_VIPER");
    top.Processor().GetFromCasesIntention("x");
    EXPECT_EQ(trace->Names, (Names{"BuyShopCaseSignal", "ToShopClickSignal"}));
    EXPECT_TRUE(log->Contains(engine::LogType::Error,
                              "<b>x</b> is not found. CANT OPEN CASE! PLEASE FIX <b>CaseItemMapDefs</b>"));
}

// --- the equip and consumable processors

TEST_F(ArsenalProcessorTest, TheEquipProcessorsOutcomes) {
    // The rows share one fixture and run in order. The loop resets the three selected items, but
    // what a setup does through the rules stays: SMG_VIPER remains unlocked after the first row,
    // and AIDKIT_SMALL remains used up after its -6. That is why the row for the equipped kit
    // stands before the one that empties it; a new row must allow for what came earlier.
    const struct Row {
        const char* what;
        std::function<void()> setup;
        Screen screen;
        // In the locked state the weapon and body part processors add Equipped even when no item
        // is shown. The consumable processor adds it just for a worn item: the emptied
        // AIDKIT_SMALL has it, GRENADE_FIRE does not.
        Outcome expected;
    } rows[] = {
        {"a usable weapon",
         [this] {
             Unlock("SMG_VIPER");
             Show("SMG_VIPER");
         },
         Screen::Weapon,
         {"EquipArsenalItemState", {"CanEquip"}, true}},
        {"an equipped weapon",
         [this] { Show("RIFLE_AR"); },
         Screen::Weapon,
         {"AnyArsenalItemState", {"Equipped"}, false}},
        {"a locked weapon",
         [this] { Show("SHOTGUN_BREAKER"); },
         Screen::Weapon,
         {"LockedArsenalItemState", {"Blocked", "Equipped", "LockedByFact"}, false}},
        {"a weapon while an upgrade is selected",
         [this] {
             Show("PISTOL_HORNET");
             data->SelectedUpgradeData->Item = Item("SCOPE_IRON");
         },
         Screen::Weapon,
         {"LockedArsenalItemState", {"Blocked", "Equipped", "LockedByFact"}, false}},
        {"no item",
         [] {},
         Screen::Weapon,
         {"LockedArsenalItemState", {"Blocked", "Equipped", "LockedByFact"}, false}},
        {"an equipped body part, a locked weapon previewed",
         [this] {
             Show("SMG_VIPER");
             data->PreviewedBodyPartData->Item = Item("VEST_GUARD");
         },
         Screen::BodyPart,
         {"AnyArsenalItemState", {"Equipped"}, false}},
        {"a locked body part",
         [this] { data->PreviewedBodyPartData->Item = Item("VEST_PLATE"); },
         Screen::BodyPart,
         {"LockedArsenalItemState", {"Blocked", "Equipped", "LockedByFact"}, false}},
        {"a consumable the player holds",
         [this] { Show("ARMORKIT"); },
         Screen::Consumable,
         {"EquipArsenalItemState", {"CanEquip"}, true}},
        {"an equipped consumable",
         [this] { Show("AIDKIT_SMALL"); },
         Screen::Consumable,
         {"AnyArsenalItemState", {"Equipped"}, false}},
        {"an equipped consumable used up",
         [this] {
             Grant("AIDKIT_SMALL", -6);
             Show("AIDKIT_SMALL");
         },
         Screen::Consumable,
         {"LockedArsenalItemState", {"Blocked", "Equipped", "LockedByFact"}, false}},
        {"a consumable used up, not equipped",
         [this] { Show("GRENADE_FIRE"); },
         Screen::Consumable,
         {"LockedArsenalItemState", {"Blocked", "LockedByFact"}, false}},
        {"a consumable while an upgrade is selected",
         [this] {
             Show("ARMORKIT");
             data->SelectedUpgradeData->Item = Item("SCOPE_IRON");
         },
         Screen::Consumable,
         {"LockedArsenalItemState", {"Blocked", "LockedByFact"}, false}},
    };
    for (const Row& row : rows) {
        // Cleared before the setup, so a row sets only what it needs. The "no item" row depends on
        // this, as its setup is empty.
        data->PreviewedItemData->Item = nullptr;
        data->PreviewedBodyPartData->Item = nullptr;
        data->SelectedUpgradeData->Item = nullptr;
        row.setup();
        // Consumable is the fallthrough of this choice, so a new Screen value would silently run
        // the consumable processor unless it gets a branch.
        const Outcome got = row.screen == Screen::Weapon ? EvaluateBottom<WeaponEquipProcessor>(data, bus)
                            : row.screen == Screen::BodyPart
                                ? EvaluateBottom<BodyPartEquipProcessor>(data, bus)
                                : EvaluateBottom<ConsumableBottomProcessor>(data, bus);
        EXPECT_EQ(got.state, row.expected.state) << row.what;
        EXPECT_EQ(got.markers, row.expected.markers) << row.what;
        EXPECT_EQ(got.action, row.expected.action) << row.what;
    }
}

TEST_F(ArsenalProcessorTest, AnEquipPressRedrawsTheReplacedItemAndEquipsThroughTheRules) {
    // Nothing of STIM_RUSH's group is worn: the replaced item's name is empty.
    Show("STIM_RUSH");
    EvaluatingController<ConsumableBottomProcessor> bottom(data, bus);
    bottom.Evaluate();
    ASSERT_TRUE(bottom.HasBottomAction());
    trace->Names.clear();
    bottom.PressBottom();
    // Two redraws are fired even with nothing to replace: first the empty name, then STIM_RUSH. A
    // listener for ItemStateChangedSignal must therefore cope with an empty ItemName.
    EXPECT_EQ(changed, (Names{"", "STIM_RUSH"}));
    EXPECT_EQ(trace->Names, (Names{"ItemStateChangedSignal", "ItemStateChangedSignal",
                                   "EquipItemSharedLogicSignal", "ItemEquipNotificationSignal"}));
    EXPECT_EQ(RoutedOf("EquipItemSharedLogicSignal"), 1u);
    // The old outcome does not update by itself. A second evaluation reads the inventory the rules
    // have changed and now finds the item worn.
    bottom.Evaluate();
    EXPECT_EQ(bottom.Markers(), (Names{"Equipped"}));
}

// The equip processor with the replaced item's lookup in view.
class ReplacedItemProbe final : public WeaponEquipProcessor {
public:
    using ArsenalProcessor::GetEquippedItemName;
    using WeaponEquipProcessor::WeaponEquipProcessor;
};

TEST_F(ArsenalProcessorTest, TheReplacedItemIsFoundByIdAndAnUnknownIdIsPassedOver) {
    auto equips = data->SelectedEquipmentSharedData->EquipmentItemDataGroup()->EquipmentData->ItemEquips;
    // No sample item has the id 999. The entry goes to the front so that a lookup walking the list
    // meets it before the real ones, and one that stopped or failed at an unknown id would miss
    // AIDKIT_SMALL and RIFLE_AR.
    equips->insert(equips->begin(), std::make_shared<shared::protocol::ItemEquip>(
                                        std::make_shared<shared::protocol::IdIntData>(999),
                                        shared::protocol::ItemEquip::SlotMap{}, true));
    EvaluatingController<ReplacedItemProbe> probe(data, bus);
    EXPECT_EQ(probe.Processor().GetEquippedItemName(Item("ARMORKIT")), "AIDKIT_SMALL");
    EXPECT_EQ(probe.Processor().GetEquippedItemName(Item("SMG_VIPER")), "RIFLE_AR");
    EXPECT_EQ(probe.Processor().GetEquippedItemName(Item("STIM_RUSH")), "");
    // The list belongs to the context data, so the made-up entry is taken out again.
    equips->erase(equips->begin());
}

TEST_F(ArsenalProcessorTest, TheConsumableTopButtonLeadsToACaseWhateverTheCurrency) {
    EvaluatingController<ConsumableTopProcessor> top(data, bus);
    // Empties the soft currency. The button still reads as a purchase and shows its price, but its
    // press leads to the cases, so the balance plays no part.
    Grant("CURRENCY_SOFT", -1500);
    Show("AIDKIT_SMALL");
    top.Evaluate();
    EXPECT_EQ(top.CurrentName(), "BuyConsumableArsenalItemState");
    EXPECT_TRUE(top.Marker<ui::GoToCases>());
    EXPECT_TRUE(top.Marker<DefWrapper<shared::ItemCurrencyDef>>());
    trace->Names.clear();
    top.PressTop();
    EXPECT_EQ(trace->Names, (Names{"ToShopClickSignal"})) << "no case map entry names the kit";

    // Locked: by the next level's player level when there is one, else nothing.
    Item("STIM_RUSH")->GetData<shared::protocol::UnlockData>()->IsUnlocked = false;
    // The lock was written straight into the item's data. STIM_RUSH has no definitions for a level
    // 2 yet, so there is no player level to show and the outcome is neutral, without markers.
    Show("STIM_RUSH");
    top.Evaluate();
    EXPECT_EQ(top.CurrentName(), "AnyArsenalItemState");
    EXPECT_TRUE(top.Markers().empty());
    // STIM_RUSH's own definitions stand in for those of its next level. They ask for player level
    // 3, which is the number the lock now reports against the player's level 1.
    UseDefinitions("STIM_RUSH_2", Item("STIM_RUSH")->GetData<shared::protocol::WrappedDefinitionsData>());
    top.Evaluate();
    EXPECT_EQ(top.CurrentName(), "LockedArsenalItemState");
    ASSERT_TRUE(top.Marker<ui::LockedByLevel>());
    EXPECT_EQ(top.Marker<ui::LockedByLevel>()->Level, 3);
    EXPECT_FALSE(top.HasTopAction());
}

// --- the item upgrade processors

TEST_F(ArsenalProcessorTest, TheSampleAtPlayerLevelOne) {
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    Show("SMG_VIPER");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    EXPECT_TRUE(upgrade.Marker<ui::LockedByFact>());
    ASSERT_TRUE(upgrade.Marker<ui::LockedByLevel>());
    EXPECT_EQ(upgrade.Marker<ui::LockedByLevel>()->Level, 3);
    // The player's level is too low, so the unlock state is shown without an action behind it. The
    // state name alone does not say that a button can be pressed.
    EXPECT_FALSE(upgrade.HasTopAction());

    // The upgrade process of the unlocked rifle: 30 weapon parts against the player's 20, too few cards.
    ShowInUpgradeProcess("RIFLE_AR");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "AnyArsenalItemState");
    auto price = upgrade.Marker<DefWrapper<shared::ItemCurrencyDef>>();
    ASSERT_TRUE(price && price->Def);
    EXPECT_EQ(*price->Def->Currency, "CURRENCY_WEAPONUPGRADE");
    EXPECT_EQ(price->Def->Cost, 30);
    EXPECT_EQ(wallet->Balance("CURRENCY_WEAPONUPGRADE"), 20);
    ASSERT_TRUE(upgrade.Marker<ui::LockedByCurrency>());
    EXPECT_EQ(upgrade.Marker<ui::LockedByCurrency>()->CurrencyId, "CURRENCY_WEAPONUPGRADE");
    // The marker names the missing currency, but its count is 0, not the shortage of 10 that 30
    // against 20 would give.
    EXPECT_EQ(upgrade.Marker<ui::LockedByCurrency>()->CurrencyCount, 0);
    EXPECT_TRUE(upgrade.Marker<ui::LockedByCards>());
    EXPECT_FALSE(upgrade.HasTopAction());

    // The selection screen opens the preview whatever the balance.
    data->PreviewedUpgradeProcessItemData->Item = nullptr;
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UpgradePreviewArsenalItemState");
    EXPECT_TRUE(upgrade.Marker<ui::CanUpgrade>());
    EXPECT_FALSE(upgrade.Marker<ui::LockedByCurrency>());
    trace->Names.clear();
    upgrade.PressTop();
    EXPECT_EQ(trace->Names, (Names{"UpgradeItemPreviewClickSignal"}));
}

TEST_F(ArsenalProcessorTest, ALevelBoughtWithGameCurrencyRisesWithItsChargeInOneBatch) {
    ReadyToUpgradeRifle();
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    Show("RIFLE_AR");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UpgradePreviewArsenalItemState");
    EXPECT_TRUE(upgrade.Marker<ui::CanBuyUpgrade>());
    EXPECT_TRUE(upgrade.Marker<ui::CanUpgrade>());

    ShowInUpgradeProcess("RIFLE_AR");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UpgradeArsenalItemState");
    // The price marker comes first and carries the runtime name of a generic type, so the expected
    // string has to match that name exactly.
    EXPECT_EQ(upgrade.Markers(),
              (Names{"DefWrapper`1[CorvidLib.SharedLogic.ItemCurrencyDef]", "CanBuyUpgrade"}));
    const auto before = RoutedSignals().size();
    trace->Names.clear();
    upgrade.PressTop();
    // The redraw is fired before the rules raise the level, and the wallet's charge comes last.
    // Code that redraws on ItemStateChangedSignal here still sees level 1.
    EXPECT_EQ(trace->Names, (Names{"TryBuyItemSignal", "CurrencySpentLocalSignal", "ItemStateChangedSignal",
                                   "UpgradeItemLevelSharedLogicSignal", "ChangeItemCountSharedLogicSignal"}));
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->Source, 4);
    EXPECT_EQ(spent->ItemId, "RIFLE_AR");
    // The level being bought, not the one the rifle had: from 1 to 2 gives 2.
    EXPECT_EQ(spent->UpgradeLvl, 2);
    EXPECT_EQ(spent->Amount, 30);
    EXPECT_EQ(LevelOf("RIFLE_AR"), 2);
    EXPECT_EQ(wallet->Balance("CURRENCY_WEAPONUPGRADE"), 0);
    // Two signals reach the rules for one purchase: the level rise and the charge.
    EXPECT_EQ(RoutedSignals().size(), before + 2);

    // One card short of the next level: the process screen stays neutral.
    Item("RIFLE_AR")->GetData<shared::protocol::LevelData>()->Level = 1;
    // The level was set back by hand and the 30 parts are refilled here, so player level and price
    // are fine again. The cards spent on the first purchase are not returned, which makes them the
    // one condition that fails.
    Grant("CURRENCY_WEAPONUPGRADE", 30);
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "AnyArsenalItemState");
    EXPECT_TRUE(upgrade.Marker<ui::LockedByCards>()) << "the level's 10 cards went to level 2";
}

TEST_F(ArsenalProcessorTest, NineCardsOfTenKeepTheUpgradeProcessNeutral) {
    ReadyToUpgradeRifle(9);
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    ShowInUpgradeProcess("RIFLE_AR");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "AnyArsenalItemState");
    // The price is still shown, but LockedByCards takes the place of CanBuyUpgrade. Since parts
    // and player level suffice, no other lock appears.
    EXPECT_EQ(upgrade.Markers(),
              (Names{"DefWrapper`1[CorvidLib.SharedLogic.ItemCurrencyDef]", "LockedByCards"}));
}

TEST_F(ArsenalProcessorTest, ALevelSoldForRealMoneyRisesOnlyOnceThePurchaseSucceeds) {
    ReadyToUpgradeRifle();
    // Level 2 now has both its price of 30 weapon parts and a store product. The product wins: the
    // real money marker is shown, and the press sends a store request without a TryBuyItemSignal.
    UseDefinitions("RIFLE_AR_2",
                   WithIap(*data->DefinitionsContextData->Definitions->at("RIFLE_AR_2"), "rifle_ar_2"));
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    ShowInUpgradeProcess("RIFLE_AR");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UpgradeArsenalItemState");
    EXPECT_TRUE(upgrade.Marker<DefWrapper<ItemRealCurrencyFakeDef>>());
    trace->Names.clear();
    upgrade.PressTop();
    EXPECT_EQ(trace->Names, (Names{"TryBuyIapRequestSignal"}));
    EXPECT_EQ(LevelOf("RIFLE_AR"), 1);
    ASSERT_TRUE(iap);
    EXPECT_EQ(iap->IapId, "rifle_ar_2");
    // Until this call the rifle stays at level 1. Unlike the real money unlock, the success action
    // here does change the rules' data and raises the level to 2.
    iap->SuccessAction();
    EXPECT_EQ(LevelOf("RIFLE_AR"), 2);
    EXPECT_EQ(wallet->Balance("CURRENCY_WEAPONUPGRADE"), 30) << "the store took the money, not the wallet";
}

TEST_F(ArsenalProcessorTest, MaximumLevelsStopTheUpgrade) {
    EvaluatingController<WeaponUpgradeProcessor> upgrade(data, bus, prices);
    // Unlocked at its maximum level above 1.
    Item("RIFLE_AR")->GetData<shared::protocol::LevelData>()->Level = 5;
    Show("RIFLE_AR");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "MaxLevelState");
    // The single marker shows that the maximum replaces the other checks: no price, card or player
    // level lock goes with it, although the player is only at level 1.
    EXPECT_EQ(upgrade.Markers(), (Names{"LockedByMaxLevel"}));
    // A maximum level of 1: nothing to upgrade, before the maximum-level check.
    Show("GRENADE_FRAG");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "CantUpgradeState");
    EXPECT_TRUE(upgrade.Markers().empty());
    // Locked at its maximum level: the unlock, not the maximum.
    Item("SMG_VIPER")->GetData<shared::protocol::LevelData>()->Level = 4;
    Show("SMG_VIPER");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    EXPECT_FALSE(upgrade.Marker<ui::LockedByMaxLevel>());
}

TEST_F(ArsenalProcessorTest, TheBodyPartUpgradeActsOnThePreviewedBodyPart) {
    EvaluatingController<BodyPartUpgradeProcessor> upgrade(data, bus, prices);
    // An unlocked rifle is previewed as a decoy. Reading it by mistake would not give the unlock
    // state; the required level 10 comes from VEST_PLATE's own definitions.
    Show("RIFLE_AR");
    data->PreviewedBodyPartData->Item = Item("VEST_PLATE");
    upgrade.Evaluate();
    EXPECT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    ASSERT_TRUE(upgrade.Marker<ui::LockedByLevel>());
    EXPECT_EQ(upgrade.Marker<ui::LockedByLevel>()->Level, 10);
}

// --- the upgrade slot processors

class UpgradeSlotTest : public ArsenalProcessorTest {
protected:
    void SetUp() override {
        ArsenalProcessorTest::SetUp();
        Show("RIFLE_AR");
        top_ = std::make_unique<EvaluatingController<UpgradeTopProcessor>>(data, bus);
        rifle = top_->ItemEquip(Item("RIFLE_AR")->GetData<shared::protocol::IdIntData>().get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // entry without checking it again.
        ASSERT_TRUE(rifle);
        // The slots are optional and may be unset for a weapon without upgrades. An empty map is
        // put in, because Install and the tests dereference it unchecked.
        if (!rifle->EquippedSlots) rifle->EquippedSlots = shared::protocol::ItemEquip::SlotMap{};
    }
    // Writes the slot directly, past the rules and any card check, and replaces what was in it.
    // This is how an upgrade can be installed without the player holding enough cards for it.
    void Install(std::int32_t slot, const std::string& id) {
        (*rifle->EquippedSlots)[slot] = std::make_shared<shared::protocol::IdIntData>(
            Item(id)->GetData<shared::protocol::IdIntData>()->Id);
    }
    // Slots are plain numbers in the tests and in the rules signals, while the context holds them
    // as SlotGroupType, hence the cast.
    void Select(const std::string& upgrade, std::int32_t slot) {
        data->SelectedUpgradeData->Item = Item(upgrade);
        data->SelectedSlotData->SlotGroupType = static_cast<shared::protocol::SlotGroupType>(slot);
    }

    // Held by pointer because the controller needs the context data and the bus, which are ready
    // only after the base SetUp.
    std::unique_ptr<EvaluatingController<UpgradeTopProcessor>> top_;
    EvaluatingController<UpgradeTopProcessor>& top() { return *top_; }
    // The inventory's own entry, not a copy, so changes the rules make to the slots show up here.
    std::shared_ptr<shared::protocol::ItemEquip> rifle;
};

TEST_F(UpgradeSlotTest, MovingAnUpgradeBetweenSlotsTakesItOutTwiceAndInstallsItOnceEachAsOneCommand) {
    // Five cards are enough to install the scope. With too few, an upgrade that is not in the
    // selected slot could lead to the cases instead.
    Grant("SCOPE_RED_DOT", 5);
    Install(1, "SCOPE_RED_DOT");
    Select("SCOPE_RED_DOT", 2);
    top().Evaluate();
    EXPECT_EQ(top().CurrentName(), "InstallUpgradeItemState");
    EXPECT_EQ(top().Markers(), (Names{"UpgradeIsEquipped", "UpgradeSameIsEquipped", "CanEquip"}));
    EXPECT_TRUE(log->Contains("Found same item <b>SCOPE_RED_DOT</b> itemGroup: Sets/Upgrade/Scope"));

    const auto before = RoutedSignals().size();
    std::vector<std::pair<std::string, std::int32_t>> slots;
    // The address of the local list is the owner of these handlers, which keeps them apart from
    // the fixture's own and lets one call remove them.
    bus->Subscribe<shared::UnEquipUpgradeSharedLogicSignal>(
        [&](const std::shared_ptr<shared::UnEquipUpgradeSharedLogicSignal>& s) {
            slots.emplace_back("out", s->SlotId);
        },
        &slots);
    bus->Subscribe<shared::EquipUpgradeSharedLogicSignal>(
        [&](const std::shared_ptr<shared::EquipUpgradeSharedLogicSignal>& s) {
            slots.emplace_back("in", s->SlotId);
        },
        &slots);
    // A redraw between the steps rebuilds the list; the press runs the one it started with.
    bus->Subscribe<ui::ItemUnEquipNotificationSignal>(
        [&](const std::shared_ptr<ui::ItemUnEquipNotificationSignal>&) { top().Evaluate(); }, &slots);
    top().PressTop();
    // The handlers hold references to locals of this test, so they come off the bus before those
    // locals go out of scope.
    bus->UnSubscribeFromAll(&slots);
    // The scope sits in slot 1 and is wanted in slot 2. Slot 1 is cleared twice before the
    // install, and the repeat does no harm: one entry is left, under key 2. The redraw triggered
    // after a removal adds no steps, so the rules receive three signals in total.
    EXPECT_EQ(slots, (std::vector<std::pair<std::string, std::int32_t>>{{"out", 1}, {"out", 1}, {"in", 2}}));
    EXPECT_EQ(RoutedSignals().size(), before + 3);
    ASSERT_EQ(rifle->EquippedSlots->size(), 1u);
    EXPECT_EQ(rifle->EquippedSlots->begin()->first, 2);
}

TEST_F(UpgradeSlotTest, TheTopButtonsOutcomes) {
    // In the selected slot: take it out of there.
    Grant("SCOPE_RED_DOT", 5);
    Install(3, "SCOPE_RED_DOT");
    Select("SCOPE_RED_DOT", 3);
    top().Evaluate();
    EXPECT_EQ(top().CurrentName(), "UnequipArsenalItemState");
    EXPECT_EQ(top().Markers(), (Names{"CanUnEquip"}));
    trace->Names.clear();
    top().PressTop();
    // The redraw comes first, then the rules signal, then the notification, the same order as for
    // equipping an item.
    EXPECT_EQ(trace->Names, (Names{"ItemStateChangedSignal", "UnEquipUpgradeSharedLogicSignal",
                                   "ItemUnEquipNotificationSignal"}));
    EXPECT_TRUE(rifle->EquippedSlots->empty());

    // Installed, its cards now too few: still the way out, before the way to a case.
    Install(3, "BARREL_SUPPRESSOR");
    Select("BARREL_SUPPRESSOR", 3);
    top().Evaluate();
    EXPECT_EQ(top().CurrentName(), "UnequipArsenalItemState");

    // Too few cards and not installed: a case for the base item.
    Select("MAG_EXTENDED", 4);
    top().Evaluate();
    EXPECT_EQ(top().CurrentName(), "GoToCasesState");
    EXPECT_EQ(top().Markers(), (Names{"GoToCases"}));
    trace->Names.clear();
    top().PressTop();
    // BuyShopCaseSignal rather than ToShopClickSignal means that the case map was asked for an
    // item it knows.
    EXPECT_EQ(trace->Names, (Names{"BuyShopCaseSignal"}));

    // No upgrade selected: nothing to do.
    data->SelectedUpgradeData->Item = nullptr;
    top().Evaluate();
    EXPECT_EQ(top().CurrentName(), "LockedByLockedItemArsenalItemState");
    // A missing upgrade and a locked host share the same state name. The marker is what separates
    // them: CantUnlockUpgrade here, LockedByLockedItem below.
    EXPECT_EQ(top().Markers(), (Names{"CantUnlockUpgrade"}));

    // A locked host blocks everything, whatever the cards.
    Show("SMG_VIPER");
    // The scope still has its 5 cards from the start of the test, so nothing but the locked host
    // can be what blocks it.
    Select("SCOPE_RED_DOT", 2);
    top().Evaluate();
    EXPECT_EQ(top().CurrentName(), "LockedByLockedItemArsenalItemState");
    EXPECT_EQ(top().Markers(), (Names{"LockedByLockedItem"}));
    EXPECT_FALSE(top().HasTopAction());
}

TEST_F(UpgradeSlotTest, TheUpgradeScreensBottomButtonNeverShows) {
    EvaluatingController<UpgradeBottomProcessor> bottom(data, bus);
    Select("SCOPE_RED_DOT", 2);
    bottom.Evaluate();
    // Compares the state object itself with the processor's locked state. Unlike the equip
    // processors' locked outcome, it carries no Blocked or LockedByFact marker.
    EXPECT_EQ(bottom.Current(), bottom.Processor().LockedArsenalItemState());
    EXPECT_TRUE(bottom.Markers().empty());
    EXPECT_FALSE(bottom.HasBottomAction());
    EXPECT_FALSE(bottom.HasTopAction());
}

// A processor gone: what the machine and the buttons keep of it does nothing.
TEST_F(ArsenalProcessorTest, WhatOutlivesAProcessorDoesNothing) {
    // The weapon has to be usable, so that the processor really supplies an action. Otherwise the
    // stored function would be empty, and calling it would throw.
    Unlock("SMG_VIPER");
    Show("SMG_VIPER");
    std::function<void()> press;
    {
        EvaluatingController<WeaponEquipProcessor> bottom(data, bus);
        bottom.Evaluate();
        // The function is copied out and outlives the controller, as a button that still holds its
        // handler would. After the block ends, the call must fire none of the traced signals.
        press = bottom.ProcessorResult().EquipmentAction();
    }
    trace->Names.clear();
    press();
    EXPECT_TRUE(trace->Names.empty());
    // A new processor still offers to equip SMG_VIPER, which shows that the late press left the
    // inventory as it was.
    EvaluatingController<WeaponEquipProcessor> again(data, bus);
    again.Evaluate();
    EXPECT_EQ(again.CurrentName(), "EquipArsenalItemState");
}

}  // namespace
}  // namespace fox::menu::testing
