#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/ModuleDefs.h"
#include "shared-logic/tests/modules/contract/ContractTestGame.h"

namespace fox::shared {
namespace {

using Ids = std::vector<std::string>;
using test::ContractTestGame;

// Four contracts of each rarity, listed out of rarity order, plus ones the list must never offer:
// r1z cannot be taken, r3z needs level 5 (the player is level 1). r2a's challenge counts what
// r1b's counts, and r2x runs r1a's challenge.
std::shared_ptr<Definitions> Daily() {
    test::ModuleDefs d = test::ModuleDefs().Levels({{1, 0}, {2, 100}});
    auto challenge = [&](const char* id, ChallengeType type, std::int32_t goal,
                         ChallengeParameterType parameter = ChallengeParameterType::None,
                         const char* value = "") {
        auto def = std::make_shared<ContractChallengeDef>();
        def->Id = id;
        def->ChallengeType = type;
        def->CollectAmount = goal;
        def->ParameterType = parameter;
        def->ParameterValue = value;
        d.defs->ContractChallengeDefs->push_back(def);
    };
    challenge("c1a", ChallengeType::Kill, 5);
    challenge("c1b", ChallengeType::Win, 3);
    challenge("c1c", ChallengeType::PlayOnMap, 2, ChallengeParameterType::Map, "Hangar");
    challenge("c1d", ChallengeType::Assist, 5);
    challenge("c1z", ChallengeType::Heal, 100);
    challenge("c2a", ChallengeType::Win, 10);
    challenge("c2b", ChallengeType::KillWeapon, 20, ChallengeParameterType::WeaponType, "Rifle");
    challenge("c2c", ChallengeType::KillWeapon, 15, ChallengeParameterType::WeaponType, "Sniper");
    challenge("c3a", ChallengeType::WinMode, 4, ChallengeParameterType::Mode, "TeamDeathmatch");
    challenge("c3b", ChallengeType::Grenade, 5);
    challenge("c3c", ChallengeType::Achieve, 10, ChallengeParameterType::AchieveType, "HeadShot");
    challenge("c3d", ChallengeType::Invader, 5);
    challenge("c3z", ChallengeType::Earn, 100, ChallengeParameterType::CurrencyType, "CURRENCY_SOFT");
    auto contract = [&](const char* id, const char* challengeId, std::int32_t rarity, bool canBeTaken = true,
                        std::int32_t minLevel = 1) {
        auto def = std::make_shared<ContractDef>();
        def->Id = id;
        def->ChallengeId = challengeId;
        def->Rarity = rarity;
        def->Reward = 5 * rarity;
        def->Time = 86400 * rarity;
        def->MinLevel = minLevel;
        def->CanBeTaken = canBeTaken;
        d.defs->ContractDefs->push_back(def);
    };
    contract("r1a", "c1a", 1);
    contract("r2a", "c2a", 2);
    contract("r1b", "c1b", 1);
    contract("r3a", "c3a", 3);
    contract("r1z", "c1z", 1, false);
    contract("r2b", "c2b", 2);
    contract("r1c", "c1c", 1);
    contract("r3b", "c3b", 3);
    contract("r2c", "c2c", 2);
    contract("r3z", "c3z", 3, true, 5);
    contract("r1d", "c1d", 1);
    contract("r3c", "c3c", 3);
    contract("r2x", "c1a", 2);
    contract("r3d", "c3d", 3);
    return d.Build();
}

// A command time on 2024-03-10; the milliseconds seed the day's shuffle.
rt::DateTime Day1(int hour = 10, int minute = 0, int second = 0, int ms = 0) {
    return rt::DateTime(2024, 3, 10, hour, minute, second, ms);
}
rt::DateTime Later(rt::DateTime at, std::int64_t seconds) {
    return at.AddTicks(seconds * 10'000'000);
}
std::int64_t Midnight(rt::DateTime at) {
    return at.Date().ToUnixTimeSeconds();
}

TEST(ContractModuleTest, ANewProfileHasSlotZeroFreeAndTwoSlotsForSale) {
    ContractTestGame g(Daily());
    const auto state = g.State();
    ASSERT_EQ(state->ContractSlots->size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto& slot = *(*state->ContractSlots)[static_cast<size_t>(i)];
        EXPECT_EQ(slot.SlotId, i);
        EXPECT_EQ(slot.SlotState, i == 0 ? ContractSlotState::Empty : ContractSlotState::AvailableForBuy);
        EXPECT_EQ(slot.Locked, i != 0);
        EXPECT_FALSE(slot.UnlockedByAd);
        EXPECT_EQ(slot.Contract, nullptr);
        EXPECT_EQ(slot.ContractStartTimestamp, 0);
    }
    EXPECT_TRUE(state->TodayContracts->empty());
    EXPECT_EQ(state->DayCreationTimestamp, 0);
    EXPECT_FALSE(state->TodayAdsWatched);
}

// The orders below are worked by hand from the generator's first three draws: seed 0 gives
// 0.7262, 0.8173, 0.7680 and seed 1 gives 0.2487, 0.1107, 0.4670 (see the runtime's tests). With n
// candidates, each draw picks k = draw * n, then n drops by one and k swaps with the new n:
// seed 0 turns [a b c d] into [a b d c] and leaves three alone; seed 1 turns [a b c d] into
// [b c d a] and [a b c] into [b c a]. Every rarity starts again from the seed.
TEST(ContractModuleTest, TheDayListFollowsTheSeededShufflePerRarity) {
    struct Case {
        int ms;
        Ids expected;
    };
    const std::vector<Case> cases{
        // Rarity 2 loses r2a (counts what r1b counts) and r2x (runs r1a's challenge): [r2b r2c].
        {0, {"r1a", "r1b", "r2b", "r2c", "r3a", "r3b"}},
        // r1a is not chosen, so r2x stays: [r2b r2c r2x] -> [r2c r2x r2b].
        {1, {"r1b", "r1c", "r2c", "r2x", "r3b", "r3c"}},
        // Only the milliseconds count.
        {1001, {"r1b", "r1c", "r2c", "r2x", "r3b", "r3c"}},
    };
    for (const Case& c : cases) {
        ContractTestGame g(Daily());
        g.Init(Later(Day1(), c.ms / 1000).AddTicks((c.ms % 1000) * 10'000));
        EXPECT_EQ(g.TodayIds(), c.expected) << c.ms;
        for (const auto& contract : g.module->CurrentContractsCopy()) {
            const std::string challenge = *contract->Id == "r2x" ? "c1a" : "c" + contract->Id->substr(1);
            EXPECT_EQ(contract->ChallengeId, challenge) << *contract->Id;
            EXPECT_EQ(contract->DayCreatingTimestamp, Midnight(Day1()));
            EXPECT_EQ(contract->Progress, 0);
            EXPECT_FALSE(contract->Completed);
        }
        EXPECT_EQ(g.State()->DayCreationTimestamp, Midnight(Day1()));
        EXPECT_EQ(g.events, Ids{"list"});
    }
}

TEST(ContractModuleTest, TheListIsKeptForTheDayAndRenewedOnTheNext) {
    ContractTestGame g(Daily());
    g.Init(Day1(0, 0, 0, 0));
    const Ids first = g.TodayIds();
    g.Init(Day1(23, 59, 59, 1));  // same day, another seed: kept
    EXPECT_EQ(g.TodayIds(), first);
    EXPECT_EQ(g.State()->DayCreationTimestamp, Midnight(Day1()));
    const rt::DateTime next = Later(Day1(0, 0, 0, 1), 86400);
    g.Init(next);
    EXPECT_EQ(g.TodayIds(), (Ids{"r1b", "r1c", "r2c", "r2x", "r3b", "r3c"}));
    EXPECT_EQ(g.State()->DayCreationTimestamp, Midnight(next));
    EXPECT_EQ(g.module->CurrentContractsCopy().front()->DayCreatingTimestamp, Midnight(next));
    EXPECT_EQ(g.events, (Ids{"list", "list", "list"}));
}

TEST(ContractModuleTest, RunningContractsAndTheirChallengesAreNotOfferedAgain) {
    ContractTestGame g(Daily());
    g.Init(Day1());
    g.Start(0, "r1a", Day1(11));
    // Next day, seed 1. Rarity 1 without r1a: [r1b r1c r1d] -> [r1c r1d r1b]. Rarity 2 without r2x
    // (r1a's challenge runs); r2a is back since r1b is not chosen: [r2a r2b r2c] -> [r2b r2c r2a].
    g.Init(Later(Day1(9, 0, 0, 1), 86400));
    EXPECT_EQ(g.TodayIds(), (Ids{"r1c", "r1d", "r2b", "r2c", "r3b", "r3c"}));
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Active);
}

TEST(ContractModuleTest, ARarityWithoutCandidatesFailsTheRenewal) {
    auto defs = Daily();
    std::erase_if(*defs->ContractDefs, [](const auto& def) { return def->Rarity == 3 && *def->Id != "r3a"; });
    ContractTestGame few(defs);
    few.Init(Day1());  // one candidate: one contract of that rarity
    EXPECT_EQ(few.TodayIds(), (Ids{"r1a", "r1b", "r2b", "r2c", "r3a"}));

    ContractTestGame none(defs);
    none.Init(Day1());
    none.Start(0, "r3a", Day1(11));
    EXPECT_THROW(none.Init(Later(Day1(), 86400)), std::out_of_range);
}

TEST(ContractModuleTest, AContractRunsItsChallengeAndPaysAfterCompletion) {
    ContractTestGame g(Daily());
    std::vector<std::string> paid;
    g.engine.SignalBus()->Subscribe<ChangeItemCountSharedLogicSignal>(
        [&paid](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) {
            paid.push_back(*s->Id + " " + std::to_string(s->Amount));
        },
        &paid);
    g.Init(Day1());
    g.Start(0, "r1a", Day1(11));
    const auto slot = g.Slot(0);
    EXPECT_EQ(slot->SlotState, ContractSlotState::Active);
    EXPECT_EQ(slot->Contract->Id, "r1a");
    EXPECT_EQ(slot->Contract->ChallengeId, "c1a");
    EXPECT_EQ(slot->Contract->DayCreatingTimestamp, Midnight(Day1()));
    EXPECT_EQ(slot->ContractStartTimestamp, Day1(11).ToUnixTimeSeconds());
    EXPECT_TRUE(g.ChallengeRuns("c1a"));

    g.Take(0, Day1(11, 30));  // only active: nothing
    g.Progress(ChallengeType::Kill, 3, Day1(12));
    EXPECT_EQ(g.Slot(0)->Contract->Progress, 3);
    g.Progress(ChallengeType::Kill, 4, Day1(12, 30));
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Completed);
    EXPECT_TRUE(g.Slot(0)->Contract->Completed);
    EXPECT_TRUE(g.TodayEntry("r1a")->Completed);
    EXPECT_TRUE(paid.empty());

    g.Take(0, Day1(13));
    EXPECT_EQ(paid, Ids{"CURRENCY_HARD 5"});
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Empty);
    EXPECT_EQ(g.Slot(0)->Contract, nullptr);
    EXPECT_EQ(g.Slot(0)->ContractStartTimestamp, 0);
    EXPECT_FALSE(g.ChallengeRuns("c1a"));
    // The day's list still shows it done.
    EXPECT_TRUE(g.TodayEntry("r1a")->Completed);
    const std::string day = std::to_string(Midnight(Day1()));
    // Delivered action by action (in the order they were made), each in scheduling order.
    EXPECT_EQ(g.events, (Ids{"list", "started 0 r1a", "progress 0 r1a 3", "completed 0 r1a",
                             "progress 0 r1a 5", "canceled 0 r1a " + day, "reward r1a CURRENCY_HARD 5"}));
    g.engine.SignalBus()->UnSubscribeFromAll(&paid);
}

TEST(ContractModuleTest, StartingIsRefusedOutsideAnEmptySlotAndForARunningChallenge) {
    ContractTestGame g(Daily());
    g.Init(Day1());
    const rt::Bytes before = g.module->SerializedState();
    g.Start(3, "r1a", Day1(11));  // past the slots
    g.Start(1, "r1a", Day1(11));  // for sale
    EXPECT_EQ(g.module->SerializedState(), before);
    EXPECT_THROW(g.Start(-1, "r1a", Day1(11)), std::out_of_range);
    EXPECT_THROW(g.Start(0, "nope", Day1(11)), std::logic_error);
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Empty);

    g.Start(0, "r1a", Day1(11));
    g.Start(0, "r1b", Day1(11));  // taken
    g.Unlock(1, false, Day1(11));
    g.Start(1, "r2x", Day1(11));  // r1a's challenge already runs
    EXPECT_EQ(g.Slot(1)->SlotState, ContractSlotState::Empty);
    // A contract not on today's list gets day 0.
    g.Start(1, "r3d", Day1(11));
    EXPECT_EQ(g.Slot(1)->Contract->DayCreatingTimestamp, 0);
    EXPECT_EQ(g.events, (Ids{"list", "started 0 r1a", "bought 1", "started 1 r3d"}));
}

TEST(ContractModuleTest, ExpiryClearsOnlyActiveContractsAfterTheirTime) {
    ContractTestGame g(Daily());
    g.Init(Day1());
    const rt::DateTime start = Day1(11);
    g.Start(0, "r1a", start);  // one day
    g.Unlock(1, false, start);
    g.Start(1, "r1b", start);
    g.Progress(ChallengeType::Win, 3, Later(start, 60));  // r1b completes
    g.events.clear();

    g.Init(Later(start, 86400));  // exactly its time: still running
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Active);
    g.HardRefresh(Later(start, 86401));
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Empty);
    EXPECT_EQ(g.Slot(0)->Contract, nullptr);
    EXPECT_FALSE(g.ChallengeRuns("c1a"));
    EXPECT_EQ(g.events, (Ids{"list", "list"}));  // no signal for the expired contract

    // A completed contract waits for its reward, days later too.
    g.Init(Later(start, 5 * 86400));
    EXPECT_EQ(g.Slot(1)->SlotState, ContractSlotState::Completed);
    g.Take(1, Later(start, 5 * 86400 + 1));
    EXPECT_EQ(g.Slot(1)->SlotState, ContractSlotState::Empty);
}

TEST(ContractModuleTest, HardRefreshMakesTheNextDaysListAtOnce) {
    ContractTestGame g(Daily());
    EXPECT_THROW(g.HardRefresh(Day1()), std::out_of_range);
    g.Init(Day1());
    g.Start(0, "r1a", Day1(11));
    // Seed 1, r1a running: as on the next day of the test above.
    g.HardRefresh(Day1(12, 0, 0, 1));
    EXPECT_EQ(g.TodayIds(), (Ids{"r1c", "r1d", "r2b", "r2c", "r3b", "r3c"}));
    for (const auto& c : g.module->CurrentContractsCopy())
        EXPECT_EQ(c->DayCreatingTimestamp, Midnight(Day1()) + 1);
    EXPECT_EQ(g.State()->DayCreationTimestamp, Midnight(Day1()));
    // The list is still today's: no renewal until the next day.
    g.Init(Day1(23));
    EXPECT_EQ(g.TodayIds(), (Ids{"r1c", "r1d", "r2b", "r2c", "r3b", "r3c"}));
    // Each refresh counts one more.
    g.HardRefresh(Day1(23, 30));
    EXPECT_EQ(g.module->CurrentContractsCopy().front()->DayCreatingTimestamp, Midnight(Day1()) + 2);
}

TEST(ContractModuleTest, CancellingFreesTheSlotAndResetsTheOffer) {
    ContractTestGame g(Daily());
    g.Init(Day1());
    EXPECT_THROW(g.Cancel("r1a", Day1(11)), std::logic_error);  // not running
    g.Start(0, "r1a", Day1(11));
    g.Progress(ChallengeType::Kill, 9, Day1(12));
    ASSERT_TRUE(g.TodayEntry("r1a")->Completed);
    g.events.clear();
    g.Cancel("r1a", Day1(13));
    EXPECT_FALSE(g.TodayEntry("r1a")->Completed);
    EXPECT_EQ(g.TodayEntry("r1a")->Progress, 0);
    EXPECT_EQ(g.Slot(0)->SlotState, ContractSlotState::Empty);
    EXPECT_FALSE(g.ChallengeRuns("c1a"));
    EXPECT_EQ(g.events, Ids{"canceled 0 r1a " + std::to_string(Midnight(Day1()))});
    // The challenge can start again from zero.
    g.Start(0, "r1a", Day1(14));
    EXPECT_EQ(g.Slot(0)->Contract->Progress, 0);
}

TEST(ContractModuleTest, ASlotOpenedByAnAdvertLocksAgainWhenItsContractEnds) {
    ContractTestGame g(Daily());
    g.Init(Day1());
    g.Unlock(1, true, Day1(10, 1));
    g.Unlock(2, false, Day1(10, 1));
    g.Unlock(0, false, Day1(10, 1));  // not for sale: nothing
    g.Unlock(5, false, Day1(10, 1));
    EXPECT_THROW(g.Unlock(-1, false, Day1(10, 1)), std::out_of_range);
    EXPECT_TRUE(g.Slot(1)->UnlockedByAd);
    EXPECT_FALSE(g.Slot(1)->Locked);
    EXPECT_EQ(g.events, (Ids{"list", "bought 1", "bought 2"}));

    struct Case {
        const char* how;
        std::int32_t slot;
        ContractSlotState after;
    };
    const std::vector<Case> cases{
        {"reward", 1, ContractSlotState::AvailableForBuy}, {"cancel", 1, ContractSlotState::AvailableForBuy},
        {"expiry", 1, ContractSlotState::AvailableForBuy}, {"reward", 2, ContractSlotState::Empty},
        {"cancel", 2, ContractSlotState::Empty},           {"expiry", 2, ContractSlotState::Empty},
    };
    for (const Case& c : cases) {
        ContractTestGame k(Daily());
        k.Init(Day1());
        k.Unlock(c.slot, c.slot == 1, Day1(10, 1));
        k.Start(c.slot, "r1b", Day1(11));
        const std::string how = c.how;
        if (how == "reward") {
            k.Progress(ChallengeType::Win, 3, Day1(12));
            k.Take(c.slot, Day1(12));
        } else if (how == "cancel") {
            k.Cancel("r1b", Day1(12));
        } else {
            k.Init(Later(Day1(11), 86401));
        }
        const auto slot = k.Slot(c.slot);
        EXPECT_EQ(slot->SlotState, c.after) << c.how << " " << c.slot;
        EXPECT_EQ(slot->Locked, c.slot == 1) << c.how;
        EXPECT_FALSE(slot->UnlockedByAd) << c.how;
    }
}

TEST(ContractModuleTest, ClientAndBackEndChooseTheSameFromTheSameCommands) {
    ContractTestGame client(Daily());
    ContractTestGame backend(Daily());
    for (ContractTestGame* g : {&client, &backend}) {
        g->Init(Day1(8, 0, 0, 417));
        g->Start(0, g->TodayIds().at(1).c_str(), Day1(9));
        g->HardRefresh(Day1(9, 0, 0, 993));
    }
    EXPECT_EQ(client.TodayIds(), backend.TodayIds());
    EXPECT_EQ(client.engine.SerializedState(), backend.engine.SerializedState());
    EXPECT_EQ(client.engine.GetStateControlHash(), backend.engine.GetStateControlHash());
}

TEST(ContractModuleTest, StateRoundTripsAndADamagedOneIsLogged) {
    ContractTestGame first(Daily());
    first.Init(Day1());
    first.Start(0, "r1a", Day1(11));
    const rt::Bytes bytes = first.engine.SerializedState();
    ContractTestGame second(Daily(), Serializer::Deserialize<S::UserProfile>(bytes));
    EXPECT_EQ(second.engine.SerializedState(), bytes);
    // The reloaded challenge still reaches the contract.
    second.Progress(ChallengeType::Kill, 2, Day1(12));
    EXPECT_EQ(second.Slot(0)->Contract->Progress, 2);

    second.log.clear();
    const rt::Bytes kept = second.module->SerializedState();
    second.module->SerializedState(rt::Bytes{0xc1});
    ASSERT_EQ(second.log.size(), 1u);
    EXPECT_EQ(second.log[0].rfind("Something wrong with contracts because of: ", 0), 0u) << second.log[0];
    EXPECT_EQ(second.module->SerializedState(), kept);
}

}  // namespace
}  // namespace fox::shared
