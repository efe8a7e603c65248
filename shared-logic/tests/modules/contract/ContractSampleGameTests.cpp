/*
 * Plays the contract rules on the sample game's definitions and checks what the player ends up
 * with: the day's offer, an opened slot, a paid reward. SampleContracts adds inventory access to
 * the contract test game, so a test can send a command, have its events delivered and then read
 * both slots and item balances. The last test needs no engine and calls the slot number parser
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/modules/contract/ContractSlotStrategy.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/contract/ContractTestGame.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

using Ids = std::vector<std::string>;

// The contracts of the sample game, with its inventory.
struct SampleContracts : test::ContractTestGame {
    SampleContracts() : test::ContractTestGame(test::SampleDefinitions()) {}

    // Wraps the count change in a signal record and sends it as a command, so it takes the same
    // serialized route as the contract commands.
    void Change(const char* id, std::int32_t amount, rt::DateTime at) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::make_shared<ChangeItemCountSharedLogicSignal>(std::string(id), amount);
        RunAt(record, at);
    }
    std::shared_ptr<shared::protocol::Item> Item(const std::string& id) {
        return engine.GetModule<InventoryModule>()->Inventory()->ItemsMap.at(id);
    }
    std::int32_t Balance(const std::string& id) {
        return Item(id)->GetData<shared::protocol::CurrencyData>()->CurrentValue();
    }
};

const rt::DateTime kMorning(2024, 3, 10, 9, 0, 0, 250);

TEST(ContractSampleGameTest, TheDayOffersTwoContractsOfEachRarity) {
    SampleContracts g;
    g.Init(kMorning);
    const auto today = g.module->CurrentContractsCopy();
    ASSERT_EQ(today.size(), 6u);
    // The comparison below also fixes the order of the offer: rising rarity, two by two.
    std::vector<std::int32_t> rarities;
    for (const auto& c : today) {
        for (const auto& def : *test::SampleDefinitions()->ContractDefs)
            if (def->Id == c->Id) rarities.push_back(def->Rarity);
    }
    EXPECT_EQ(rarities, (std::vector<std::int32_t>{1, 1, 2, 2, 3, 3}));
}

TEST(ContractSampleGameTest, SlotItemsOpenTheSlotTheirIdNames) {
    SampleContracts g;
    g.Change("CONTRACT_SLOT_2", 0, kMorning);  // no gain: nothing
    EXPECT_EQ(g.Slot(2)->SlotState, ContractSlotState::AvailableForBuy);
    EXPECT_FALSE(g.Item("CONTRACT_SLOT_2")->GetData<shared::protocol::UnlockData>()->IsUnlocked);

    g.Change("CONTRACT_SLOT_2", 1, kMorning);
    EXPECT_TRUE(g.Item("CONTRACT_SLOT_2")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    const auto slot = g.Slot(2);
    EXPECT_EQ(slot->SlotState, ContractSlotState::Empty);
    EXPECT_FALSE(slot->Locked);
    EXPECT_FALSE(slot->UnlockedByAd);
    EXPECT_EQ(g.Slot(1)->SlotState, ContractSlotState::AvailableForBuy);
    // One entry for two commands: the change by zero must not have reported a purchase either.
    EXPECT_EQ(g.events, Ids{"bought 2"});
}

TEST(ContractSampleGameTest, TheRewardArrivesAsHardCurrency) {
    SampleContracts g;
    g.Init(kMorning);
    // Only the difference is checked, so the test does not depend on how much the sample profile
    // starts with.
    const std::int32_t before = g.Balance("CURRENCY_HARD");
    g.Start(0, "contract_1", kMorning);  // play three matches, 5 hard currency
    for (int i = 0; i < 3; ++i) g.Progress(ChallengeType::Play, 1, kMorning);
    g.Take(0, kMorning);
    EXPECT_EQ(g.Balance("CURRENCY_HARD"), before + 5);
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Empty);
}

TEST(ContractSlotStrategyTest, TheSlotNumberIsTheWholeNumberAfterTheLastUnderscore) {
    struct Case {
        const char* id;
        std::optional<std::int32_t> slot;
    };
    // Blanks around the number and a sign are accepted, and an id without an underscore is read
    // whole. 2147483648 is one past the largest 32-bit value and gives no slot. The smallest value
    // is written as -2147483647 - 1 because the literal 2147483648 does not fit a 32-bit int.
    const std::vector<Case> cases{
        {"CONTRACT_SLOT_1", 1},
        {"CONTRACT_SLOT_ 2 ", 2},
        {"A_B_+3", 3},
        {"A_-1", -1},
        {"7", 7},
        {"A_2147483647", 2147483647},
        {"A_2147483648", std::nullopt},
        {"A_-2147483648", -2147483647 - 1},
        {"A_x", std::nullopt},
        {"A_", std::nullopt},
        {"A_1_", std::nullopt},
        {"A_1.0", std::nullopt},
        {"A1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ContractSlotStrategy::SlotNumber(c.id), c.slot) << c.id;
}

}  // namespace
}  // namespace fox::shared
