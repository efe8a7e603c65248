/*
 * Drives the inventory module through a whole game: commands go in with Send, and the tests read
 * items, cards, balances and loadouts back through InventoryTestGame. The first test fixes the
 * default inventory, whose numbers the later ones use as their starting point. Others cover
 * counts, packs, loadouts, levels, upgrades, refusals and reloading from bytes. Some reports to
 * listeners are queued while a command runs and arrive when OnExecuteScheduled is invoked, so
 * tests that watch them invoke it themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/modules/inventory/ItemCountChangedSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

using test::InventoryTestGame;

std::shared_ptr<ChangeItemCountSharedLogicSignal> Change(const char* id, int32_t amount) {
    return std::make_shared<ChangeItemCountSharedLogicSignal>(std::string(id), amount);
}
// Makes a new id object holding the same number, so the signal does not share the item's own
// component.
std::shared_ptr<shared::protocol::IdIntData> IdOf(const std::shared_ptr<shared::protocol::Item>& item) {
    return std::make_shared<shared::protocol::IdIntData>(item->Id()->Id);
}
// The loadouts in list order.
std::vector<std::shared_ptr<shared::protocol::EquipmentData>> Loadouts(
    shared::protocol::Inventory& inventory) {
    // The pointers refer to the live components in the inventory, so a loadout fetched once shows
    // what later commands do to it.
    std::vector<std::shared_ptr<shared::protocol::EquipmentData>> out;
    for (const auto& item : inventory.Items())
        if (auto e = item->GetData<shared::protocol::EquipmentData>()) out.push_back(e);
    return out;
}
std::shared_ptr<shared::protocol::ItemEquip> Entry(const shared::protocol::EquipmentData& loadout,
                                                   const std::shared_ptr<shared::protocol::Item>& item) {
    return loadout.GetEquippedItem(item->Id().get());
}
// Reads the id of the level definition currently linked to the item, which shows whether the link
// follows a level change. A null id reads as an empty string.
std::string LevelDefId(const std::shared_ptr<shared::protocol::Item>& item) {
    return inventory::DefinitionOf<shared::protocol::ItemDef>(*item)->Id.ValueOr("");
}

TEST(InventoryModuleTest, ANewProfileGetsTheDefaultInventory) {
    InventoryTestGame game;
    EXPECT_EQ(game.Balance("CURRENCY_SOFT"), 1500);
    EXPECT_EQ(game.Balance("CURRENCY_HARD"), 50);
    // Experience: an amount, no level.
    EXPECT_EQ(game.Amount("EXPERIENCE"), 0);
    EXPECT_FALSE(game.Item("EXPERIENCE")->HasData<shared::protocol::LevelData>());
    // A consumable is made with its amount and then receives the default count once more.
    auto frag = game.Item("GRENADE_FRAG");
    // The default count arrives twice, 3 + 3 = 6, and the later tests build on that 6.
    EXPECT_EQ(frag->GetData<shared::protocol::AmountData>()->Amount, 6);
    EXPECT_EQ(frag->GetData<shared::protocol::LevelData>()->Level, 1);
    EXPECT_TRUE(frag->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    EXPECT_EQ(LevelDefId(frag), "GRENADE_FRAG_1");
    // Weapons collect cards and stay locked unless they are default equipment.
    auto smg = game.Item("SMG_VIPER");
    EXPECT_FALSE(smg->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    ASSERT_TRUE(smg->GetData<shared::protocol::ReceivedCardsData>()->CardItemId);
    EXPECT_EQ(game.Cards("SMG_VIPER"), 0);
    EXPECT_TRUE(game.Item("RIFLE_AR")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    EXPECT_TRUE(game.Item("HELMET_SCOUT")->HasData<shared::protocol::ReceivedCardsData>());
    // A contract slot's unlock data is the empty one.
    EXPECT_TRUE(game.Item("CONTRACT_SLOT_1")->GetData<shared::protocol::UnlockData>()->UnlockedFor.IsNull());
    EXPECT_EQ(game.Amount("CASE_BRONZE"), 1);
    EXPECT_EQ(game.Amount("CASE_GOLD"), 0);

    // Each card-collecting item got its one card item, and its first card drop was reported once.
    size_t collectors = 0;
    size_t cardItems = 0;
    for (const auto& item : game.Items().Items()) {
        // The bool adds 0 or 1, so this counts the items that have the component.
        collectors += item->HasData<shared::protocol::ReceivedCardsData>();
        cardItems += inventory::DefIdOf(*item) == "ITEM_CARD";
    }
    // Without a lower bound, the equalities below would also hold for an inventory with no card
    // collectors at all.
    EXPECT_GT(collectors, 10u);
    EXPECT_EQ(cardItems, collectors);
    // Nothing has invoked the scheduled calls yet, so the reports from construction are still
    // waiting and can be counted.
    EXPECT_EQ(game.Inventory().FirstCardItemDrop->PendingCalls(), collectors);
    EXPECT_EQ(game.Items().CardItemsMap.size(), collectors);

    // One loadout, selected by default, wearing every default item.
    auto loadouts = Loadouts(game.Items());
    // ASSERT stops the test before loadouts[0] is read from an empty list.
    ASSERT_EQ(loadouts.size(), 1u);
    EXPECT_EQ(loadouts[0]->EquipmentId, 1);
    EXPECT_TRUE(
        game.Item("EQUIPMENT_BOX")->GetData<shared::protocol::DefaultSelectedData>()->IsDefaultSelected);
    for (const char* id : {"RIFLE_AR", "PISTOL_HORNET", "KNIFE_FANG", "CHAR_SOLDIER", "VEST_GUARD",
                           "GRENADE_FRAG", "AIDKIT_SMALL"}) {
        auto entry = Entry(*loadouts[0], game.Item(id));
        ASSERT_TRUE(entry) << id;
        EXPECT_TRUE(entry->IsEquipped) << id;
    }
    // The seven ids above were each found, so a size of seven also rules out anything extra being
    // worn.
    EXPECT_EQ(loadouts[0]->ItemEquips->size(), 7u);
}

TEST(InventoryModuleTest, CountChangesActByTheItemsGroup) {
    InventoryTestGame game;
    std::vector<std::pair<std::string, int32_t>> gained;
    game.Inventory().CurrencyGained->Subscribe(
        [&](const std::string& id, const int32_t& n) { gained.emplace_back(id, n); });
    int changedSignals = 0;
    game.engine.SignalBus()->Subscribe<ItemCountChangedSignal>(
        [&](const std::shared_ptr<ItemCountChangedSignal>&) { ++changedSignals; }, &game);
    // Building the default inventory has already queued gains. They are delivered and thrown away
    // here, so that what is collected later comes from the commands below alone.
    game.engine.OnExecuteScheduled().Invoke();
    gained.clear();

    struct Case {
        const char* id;
        int32_t amount;
        // A pointer to a member function lets each case read the number its kind of item keeps: an
        // amount, a currency balance or a card count.
        int32_t (InventoryTestGame::*read)(const std::string&);
        int32_t expected;
    };
    // The cases share one game and build on each other: 6 + 4 = 10 grenades, 1500 - 500 = 1000
    // soft currency, then 7 and 7 + 3 = 10 cards for the same weapon.
    const Case cases[] = {
        {"GRENADE_FRAG", 4, &InventoryTestGame::Amount, 10},         // consumable
        {"CURRENCY_SOFT", -500, &InventoryTestGame::Balance, 1000},  // a spend
        {"CURRENCY_HARD", 25, &InventoryTestGame::Balance, 75},
        {"EXPERIENCE", 120, &InventoryTestGame::Amount, 120},
        {"CASE_GOLD", 2, &InventoryTestGame::Amount, 2},
        {"SMG_VIPER", 7, &InventoryTestGame::Cards, 7},  // cards
        {"SMG_VIPER", 3, &InventoryTestGame::Cards, 10},
    };
    for (const Case& c : cases) {
        game.Send(Change(c.id, c.amount));
        EXPECT_EQ((game.*c.read)(c.id), c.expected) << c.id;
    }
    // One signal for each of the seven commands, whatever the item's group.
    EXPECT_EQ(changedSignals, 7);
    // Currency and experience report every change, spends included, after the command.
    game.engine.OnExecuteScheduled().Invoke();
    // Grenades, cases and cards are missing here on purpose: their changes raise the count signal
    // but do not go through CurrencyGained.
    const std::vector<std::pair<std::string, int32_t>> expected{
        {"CURRENCY_SOFT", -500}, {"CURRENCY_HARD", 25}, {"EXPERIENCE", 120}};
    EXPECT_EQ(gained, expected);
}

TEST(InventoryModuleTest, ChangesThatWouldGoBelowZeroAreRefused) {
    InventoryTestGame game;
    struct Case {
        const char* id;
        int32_t amount;
    };
    // Most amounts ask for one more than there is, such as 1500 - 1501 or 6 - 7. PACK_FRAG is not
    // in the inventory at all yet, and INT32_MIN is the value whose negation does not fit in 32
    // bits.
    const Case cases[] = {{"CURRENCY_SOFT", -1501}, {"GRENADE_FRAG", -7}, {"EXPERIENCE", -1},
                          {"CASE_BRONZE", -2},      {"SMG_VIPER", -1},    {"PACK_FRAG", -1},
                          {"CASE_GOLD", INT32_MIN}};
    for (const Case& c : cases) {
        // Taken afresh before each case. A refusal must leave the state as it was, so the check
        // has to come before anything is written.
        const int32_t before = game.engine.GetStateControlHash();
        const int32_t serial = game.engine.CommandSerialNumber();
        EXPECT_THROW(game.Send(Change(c.id, c.amount)), std::invalid_argument) << c.id;
        EXPECT_EQ(game.engine.GetStateControlHash(), before) << c.id;
        EXPECT_EQ(game.engine.CommandSerialNumber(), serial);  // a failed command gives its serial back
    }
    // Spending exactly what there is leaves zero.
    game.Send(Change("CURRENCY_SOFT", -1500));
    EXPECT_EQ(game.Balance("CURRENCY_SOFT"), 0);
    // A count beyond the 32-bit range is refused too.
    game.Send(Change("GRENADE_FRAG", INT32_MAX - 6));
    // The count is now 6 + (INT32_MAX - 6) = INT32_MAX, so a single further grenade no longer
    // fits.
    EXPECT_THROW(game.Send(Change("GRENADE_FRAG", 1)), std::invalid_argument);
}

// Upgrades spend cards without looking at the balance, so a balance can be below zero; a gain must
// still reach it, or the player could never earn those cards back.
TEST(InventoryModuleTest, AGainAlwaysReachesABalanceBelowZero) {
    InventoryTestGame game;
    auto rifle = game.Item("RIFLE_AR");
    ASSERT_EQ(game.Cards("RIFLE_AR"), 0);
    game.Send(std::make_shared<UpgradeItemLevelSharedLogicSignal>(IdOf(rifle)));
    game.Send(std::make_shared<UpgradeItemLevelSharedLogicSignal>(IdOf(rifle)));
    // Starting from 0, the two upgrades take 10 and 15 without being refused.
    ASSERT_EQ(game.Cards("RIFLE_AR"), -25);  // 10 for level 2, 15 for level 3
    game.Send(Change("RIFLE_AR", 5));
    // The result, -25 + 5 = -20, is still below zero and yet accepted: a gain is not judged by
    // where it ends.
    EXPECT_EQ(game.Cards("RIFLE_AR"), -20);
    // A loss on a negative balance is still refused, and the balance stays at -20.
    EXPECT_THROW(game.Send(Change("RIFLE_AR", -1)), std::invalid_argument);
    EXPECT_EQ(game.Cards("RIFLE_AR"), -20);
    // A change of zero counts as allowed here; a refusal would throw and fail the test. The next
    // gain gives -20 + 25 = 5.
    game.Send(Change("RIFLE_AR", 0));
    game.Send(Change("RIFLE_AR", 25));
    EXPECT_EQ(game.Cards("RIFLE_AR"), 5);
}

// An unknown id is handled differently from a refused amount: the command completes without an
// exception, writes a log line and fires no count signal.
TEST(InventoryModuleTest, UnknownIdsAreLoggedAndChangeNothing) {
    InventoryTestGame game;
    int changedSignals = 0;
    game.engine.SignalBus()->Subscribe<ItemCountChangedSignal>(
        [&](const std::shared_ptr<ItemCountChangedSignal>&) { ++changedSignals; }, &game);
    const int32_t before = game.engine.GetStateControlHash();
    game.Send(Change("NO_SUCH_ITEM", 5));
    EXPECT_TRUE(game.Logged("Cant get item from inventory!"));
    EXPECT_EQ(changedSignals, 0);
    EXPECT_EQ(game.engine.GetStateControlHash(), before);
}

TEST(InventoryModuleTest, PacksGiveTheirContentsAndShopPacksUnlock) {
    InventoryTestGame game;
    // Not a shop pack: counts only, and the pack item is made on first arrival.
    ASSERT_FALSE(game.Item("PACK_FRAG"));
    game.Send(Change("PACK_FRAG", 2));
    // Each pack holds three grenades, so two packs add 6 to the starting 6.
    EXPECT_EQ(game.Amount("GRENADE_FRAG"), 6 + 3 * 2);
    EXPECT_EQ(game.Amount("PACK_FRAG"), 2);
    game.Send(Change("PACK_FRAG", 1));
    EXPECT_EQ(game.Amount("PACK_FRAG"), 3);
    size_t packs = 0;
    for (const auto& item : game.Items().Items()) packs += inventory::DefIdOf(*item) == "PACK_FRAG";
    // The second delivery raised the amount on the existing pack item and did not add another one.
    EXPECT_EQ(packs, 1u);
    // A shop pack unlocks the weapon it holds; a set (scope) is never unlocked by a pack.
    game.Send(Change("OFFER_STARTER", 1));
    // Its ten cards arrive, and the unlock pays the first level's price with them.
    EXPECT_EQ(game.Cards("SMG_VIPER"), 0);
    // GainedValue still shows the 10 cards that came in, though the unlock has spent them: it
    // follows what was gained, not what is left.
    EXPECT_EQ(
        inventory::CardsOf(game.Items(), "SMG_VIPER")->GetData<shared::protocol::CurrencyData>()->GainedValue,
        10);
    EXPECT_TRUE(game.Item("SMG_VIPER")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    // The starter offer also carries 100 hard currency on top of the starting 50.
    EXPECT_EQ(game.Balance("CURRENCY_HARD"), 150);
    game.Send(Change("OFFER_MARKSMAN", 1));
    EXPECT_TRUE(game.Item("SNIPER_LONGBOW")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    EXPECT_FALSE(game.Item("SCOPE_X4")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    // Staying locked does not keep the scope from receiving its cards.
    EXPECT_EQ(game.Cards("SCOPE_X4"), 10);
    // Giving back a pack takes its contents away again.
    EXPECT_EQ(game.Amount("GRENADE_FRAG"), 6 + 3 * 3 + 5);
    // Taking one pack back removes its three grenades, from 6 + 9 + 5 = 20 down to 17. The 5 came
    // with the offers.
    game.Send(Change("PACK_FRAG", -1));
    EXPECT_EQ(game.Amount("PACK_FRAG"), 2);
    EXPECT_EQ(game.Amount("GRENADE_FRAG"), 6 + 3 * 2 + 5);
}

TEST(InventoryModuleTest, EquipmentBoxesAddDressedLoadouts) {
    InventoryTestGame game;
    game.Send(Change("EQUIPMENT_BOX", 2));
    auto loadouts = Loadouts(game.Items());
    ASSERT_EQ(loadouts.size(), 3u);
    // New loadouts continue the numbering after the default loadout 1.
    EXPECT_EQ(loadouts[1]->EquipmentId, 2);
    EXPECT_EQ(loadouts[2]->EquipmentId, 3);
    for (size_t i = 1; i < 3; ++i) {
        // A new box is dressed with the same seven default items as the first loadout, and all of
        // them are worn.
        EXPECT_EQ(loadouts[i]->ItemEquips->size(), 7u);
        for (const auto& entry : *loadouts[i]->ItemEquips) EXPECT_TRUE(entry->IsEquipped);
    }
    // Nothing for a count below one.
    game.Send(Change("EQUIPMENT_BOX", 0));
    EXPECT_EQ(Loadouts(game.Items()).size(), 3u);
    // Select the new one by default.
    game.Send(std::make_shared<SelectDefaultEquipmentSharedLogicSignal>(3));
    std::vector<bool> selected;
    for (const auto& item : game.Items().Items())
        if (auto s = item->GetData<shared::protocol::DefaultSelectedData>())
            selected.push_back(s->IsDefaultSelected);
    // The flags are in list order, so this also shows that selecting loadout 3 cleared the flag on
    // the first one.
    EXPECT_EQ(selected, (std::vector<bool>{false, false, true}));
}

TEST(InventoryModuleTest, LockedWeaponsStayOffAndOneItemPerGroupPathIsWorn) {
    InventoryTestGame game;
    auto loadout = Loadouts(game.Items())[0];
    auto rifle = game.Item("RIFLE_AR");
    auto smg = game.Item("SMG_VIPER");
    game.Send(std::make_shared<EquipItemSharedLogicSignal>(IdOf(smg), 1, true));
    // Equipping a locked weapon does not throw. The loadout gains an entry for it that is not
    // worn, and the rifle keeps its place.
    EXPECT_FALSE(Entry(*loadout, smg)->IsEquipped);
    EXPECT_TRUE(Entry(*loadout, rifle)->IsEquipped);

    // Unlocking pays the first level's price in cards.
    game.Send(Change("SMG_VIPER", 12));
    game.Send(std::make_shared<UnlockItemSharedLogicSignal>(std::string("SMG_VIPER")));
    EXPECT_TRUE(smg->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    // Twelve cards less the price of 10 leave 2.
    EXPECT_EQ(game.Cards("SMG_VIPER"), 2);
    game.Send(std::make_shared<EquipItemSharedLogicSignal>(IdOf(smg), 1, true));
    EXPECT_TRUE(Entry(*loadout, smg)->IsEquipped);
    // Wearing the new weapon takes off the one with the same group path, while the pistol keeps
    // its own place.
    EXPECT_FALSE(Entry(*loadout, rifle)->IsEquipped);  // the same group path: Weapon/Ranged/Primary
    EXPECT_TRUE(Entry(*loadout, game.Item("PISTOL_HORNET"))->IsEquipped);

    // A loadout that does not exist, or an item that does not, ends the command clearly.
    EXPECT_THROW(game.Send(std::make_shared<EquipItemSharedLogicSignal>(IdOf(smg), 9, true)),
                 std::runtime_error);
    // The loadout exists this time, so it is the unknown item id that makes the command throw.
    EXPECT_THROW(game.Send(std::make_shared<EquipItemSharedLogicSignal>(
                     std::make_shared<shared::protocol::IdIntData>(9999), 1, true)),
                 std::runtime_error);
}

TEST(InventoryModuleTest, LevelsSpendCardsAndFollowTheDefinitions) {
    InventoryTestGame game;
    auto rifle = game.Item("RIFLE_AR");
    game.Send(Change("RIFLE_AR", 100));
    game.Send(std::make_shared<UpgradeItemLevelSharedLogicSignal>(IdOf(rifle)));
    EXPECT_EQ(rifle->GetData<shared::protocol::LevelData>()->Level, 2);
    EXPECT_EQ(LevelDefId(rifle), "RIFLE_AR_2");
    EXPECT_EQ(game.Cards("RIFLE_AR"), 90);
    // From level 2, three of these five upgrades reach level 5 and the last two find no further
    // definition. They must pass quietly, as an exception would fail the test.
    for (int i = 0; i < 5; ++i) game.Send(std::make_shared<UpgradeItemLevelSharedLogicSignal>(IdOf(rifle)));
    // Level 5 is the last one defined: further upgrades change nothing.
    EXPECT_EQ(rifle->GetData<shared::protocol::LevelData>()->Level, 5);
    EXPECT_EQ(LevelDefId(rifle), "RIFLE_AR_5");

    // Level-dependent items: a level beyond the definitions wraps the highest one below it.
    auto character = game.Item("CHAR_SOLDIER");
    // This signal is fired directly on the bus and not sent as a command, so no serial number is
    // involved.
    UpgradeLevelDependendItemsSignal levels;
    levels.Level = 1000000000;
    game.engine.SignalBus()->FireSignal(levels);
    // The level is stored as given, although the linked definition stops at 50. The search for
    // that definition must cope with a level far beyond the last one.
    EXPECT_EQ(character->GetData<shared::protocol::LevelData>()->Level, 1000000000);
    EXPECT_EQ(LevelDefId(character), "CHAR_SOLDIER_50");
    levels.Level = 3;
    game.engine.SignalBus()->FireSignal(levels);
    // The link also moves back down when the level falls.
    EXPECT_EQ(LevelDefId(character), "CHAR_SOLDIER_3");

    // Card spends are reported after the command.
    std::vector<std::pair<int32_t, std::string>> spent;
    // Subscribing this late still works, because the spends made by the commands above wait until
    // the scheduled calls are invoked.
    game.Inventory().CardSpent->Subscribe(
        [&](const int32_t& n, const std::string& why) { spent.emplace_back(n, why); });
    game.engine.OnExecuteScheduled().Invoke();
    ASSERT_FALSE(spent.empty());
    // The reason names the definition from before the upgrade, RIFLE_AR_1, together with the 10
    // cards paid to reach level 2.
    EXPECT_EQ(spent.front(), (std::pair<int32_t, std::string>{10, "upgrade item level RIFLE_AR_1"}));
}

TEST(InventoryModuleTest, UpgradesGoIntoSlotsAndComeOutWithARefund) {
    InventoryTestGame game;
    auto rifle = game.Item("RIFLE_AR");
    auto scope = game.Item("SCOPE_RED_DOT");
    game.Send(Change("SCOPE_RED_DOT", 12));
    game.Send(std::make_shared<UnlockUpgradeSharedLogicSignal>(std::string("SCOPE_RED_DOT")));
    EXPECT_TRUE(scope->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    // Cards go 12 - 5 = 7 for the unlock, then 7 - 5 = 2 when the scope is fitted, and back to 2 +
    // 5 = 7 when it is taken off.
    EXPECT_EQ(game.Cards("SCOPE_RED_DOT"), 7);

    // This id names the loadout by its EquipmentId, while the two other ids in the signal are
    // inventory ids of the upgrade and of the weapon.
    auto equipment = std::make_shared<shared::protocol::IdIntData>(1);
    game.Send(std::make_shared<EquipUpgradeSharedLogicSignal>(IdOf(scope), 2, equipment, IdOf(rifle),
                                                              std::string("SCOPE_RED_DOT")));
    auto entry = Entry(*Loadouts(game.Items())[0], rifle);
    // ASSERT guards the at(2) below, which would throw if the slot were missing.
    ASSERT_EQ(entry->EquippedSlots->count(2), 1u);
    EXPECT_EQ(entry->EquippedSlots->at(2)->Id, scope->Id()->Id);
    EXPECT_EQ(game.Cards("SCOPE_RED_DOT"), 2);

    game.Send(std::make_shared<UnEquipUpgradeSharedLogicSignal>(IdOf(scope), 2, equipment, IdOf(rifle),
                                                                std::string("SCOPE_RED_DOT")));
    // The entry was fetched before the upgrade came off, so this also shows that the command edits
    // the existing entry in place.
    EXPECT_EQ(entry->EquippedSlots->count(2), 0u);
    EXPECT_EQ(game.Cards("SCOPE_RED_DOT"), 7);
    // An item without an entry in the loadout has nothing to take off.
    game.Send(std::make_shared<UnEquipUpgradeSharedLogicSignal>(
        IdOf(scope), 2, equipment, IdOf(game.Item("SMG_VIPER")), std::string("SCOPE_RED_DOT")));
    // The weapon has no entry in the loadout, and the command answers with a log line where an
    // unknown item id would throw.
    EXPECT_TRUE(game.Logged("There is no EquippedItem!"));
}

TEST(InventoryModuleTest, GiveAllAndUnlockAll) {
    InventoryTestGame game;
    game.Send(std::make_shared<GiveAllSharedLogicSignal>());
    EXPECT_EQ(game.Balance("CURRENCY_SOFT"), 1500 + 100000);
    EXPECT_EQ(game.Amount("CASE_GOLD"), 10);
    // The two spends put one consumable below 10 and leave the other above it, to show how
    // UnlockAll treats each.
    game.Send(Change("GRENADE_FIRE", -46));  // 50 - 46 = 4
    game.Send(Change("ARMORKIT", -36));      // 1 + 1 + 50 - 36 = 16
    game.Send(std::make_shared<UnlockAllSharedLogicSignal>());
    // The 4 is topped up to 10, while the 16 stays: UnlockAll raises low amounts to 10 and does
    // not add a fixed number.
    EXPECT_EQ(game.Amount("GRENADE_FIRE"), 10);
    EXPECT_EQ(game.Amount("ARMORKIT"), 16);
    EXPECT_TRUE(game.Item("SMG_VIPER")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    // The starting 20 plus what the two commands add, 5000 and 1000.
    EXPECT_EQ(game.Balance("CURRENCY_WEAPONUPGRADE"), 20 + 5000 + 1000);
    // Sets (items with cards and an amount) get two cards.
    EXPECT_EQ(game.Cards("SCOPE_X4"), 2);
}

TEST(InventoryModuleTest, AMissingDefaultEquipmentItemIsAClearError) {
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    // Copying Definitions copies the pointer to this list, not the list. Without a list of its
    // own, the push_back below would put the extra record into the shared sample definitions that
    // other tests read.
    defs->DefaultEquipmentDefs = std::make_shared<DefsList<DefaultEquipmentDef>>(*defs->DefaultEquipmentDefs);
    auto missing = std::make_shared<DefaultEquipmentDef>();
    missing->ItemId = std::string("RAILGUN");
    defs->DefaultEquipmentDefs->push_back(missing);
    try {
        // The default inventory is made while the game is constructed, so the error has to come
        // out of this constructor; reaching the next line means it did not.
        InventoryTestGame game(test::NewProfile(), defs);
        ADD_FAILURE() << "built without the default item";
    } catch (const std::runtime_error& e) {
        // The message must name the missing id, so that a bad definition can be found from the
        // error alone.
        EXPECT_NE(std::string(e.what()).find("Cant find item with id RAILGUN"), std::string::npos)
            << e.what();
    }
}

TEST(InventoryModuleTest, AStoredInventoryLoadsLinkedAndIndexed) {
    InventoryTestGame first;
    first.Send(Change("PACK_FRAG", 1));
    first.Send(Change("EQUIPMENT_BOX", 1));
    const rt::Bytes bytes = first.engine.SerializedState();
    auto profile = Serializer::Deserialize<S::UserProfile>(bytes);
    InventoryTestGame second(profile);
    // Loading must not add defaults a second time or reorder anything, because either would change
    // the bytes.
    EXPECT_EQ(second.engine.SerializedState(), bytes);
    EXPECT_EQ(second.engine.GetStateControlHash(), first.engine.GetStateControlHash());
    // The item has to be linked to its definition again after decoding, or this lookup could not
    // give the level id.
    EXPECT_EQ(LevelDefId(second.Item("GRENADE_FRAG")), "GRENADE_FRAG_1");
    EXPECT_EQ(second.Amount("PACK_FRAG"), 1);
    EXPECT_EQ(second.Cards("SMG_VIPER"), 0);
    // The same command on both gives the same state.
    first.Send(Change("PACK_FRAG", 1));
    // Equal bytes show equal stored state; running one more command on both games shows that the
    // rebuilt links and lookups behave alike too.
    second.Send(Change("PACK_FRAG", 1));
    EXPECT_EQ(second.engine.GetStateControlHash(), first.engine.GetStateControlHash());
}

}  // namespace
}  // namespace fox::shared
