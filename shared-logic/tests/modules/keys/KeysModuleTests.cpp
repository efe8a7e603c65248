/*
 * Checks how KeysModule pays for matches and how its key storage fills over time. A test puts a
 * stored state in place, sends a signal with a chosen timestamp and compares the balances, the two
 * timers, the log and the order of the module's signals. Time comes from the command, not from a
 * clock, so expected timer values are exact sums on kNow. Tests that need other definitions copy
 * the sample ones, replace a list and use the plain InventoryTestGame, since Keys runs on the
 * sample game alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/DateTime.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

using A = AchievementKeysType;
using P = shared::protocol::PointType;

// A tick is 100 ns, so a second has ten million of them. The products need 64 bits: 1800 s is
// already 18,000,000,000 ticks.
constexpr int64_t kSecond = 10'000'000;
// The sample game's storage: limit 10, refill after 14400 s, one key every 1800 s.
constexpr int64_t kRefill = 14400 * kSecond;
constexpr int64_t kPeriod = 1800 * kSecond;
const int64_t kNow = rt::DateTime(2026, 3, 10, 12, 0, 0).Ticks();

// keys, soft and exp are the amounts for one occurrence, not for the whole line; the payment
// multiplies them by count.
AchievementKeysData Line(A type, int32_t keys, int32_t soft, int32_t exp, int32_t count) {
    return AchievementKeysData{type, keys, soft, exp, count};
}

// Adds recording of the module's signals to the test game. The subscriptions are made after the
// engine is built, so events holds what happened since then, in order of delivery across all
// signals, while reports keeps the lines of each KeysAdded.
struct Keys : test::InventoryTestGame {
    Keys() {
        module = engine.GetModule<KeysModule>();
        module->KeysAdded->Subscribe(
            [this](const std::vector<AchievementKeysData>& report, int32_t keys, int32_t bonus) {
                reports.push_back(report);
                events.push_back("keys " + std::to_string(keys) + " bonus " + std::to_string(bonus));
            });
        module->PlaceInMatchAdded->Subscribe([this](const std::string& place) { events.push_back(place); });
        module->OnRefilTimerStarted->Subscribe([this] { events.push_back("refill timer"); });
        module->OnAutoAddTimerStarted->Subscribe([this] { events.push_back("auto-add timer"); });
        module->OnStorageIsFull->Subscribe([this] { events.push_back("full"); });
        module->OnStorageFilled->Subscribe([this] { events.push_back("filled"); });
    }
    // Like Send, but at a chosen time. The module's signals reach the subscribers when
    // OnExecuteScheduled is invoked, so events would stay empty without the last step. When
    // Process throws, that step is skipped and the caller has to invoke it.
    void SendAt(int64_t ticks, std::shared_ptr<ISharedLogicSignal> signal) {
        auto command = SignalCommand(engine.CommandSerialNumber() + 1, std::move(signal));
        command->Timestamp = ticks;
        engine.Process(*command);
        engine.OnExecuteScheduled().Invoke();
    }
    void Match(std::vector<P> points, MatchResult result, int32_t place, bool newLeague = false,
               int64_t at = kNow) {
        SendAt(at, std::make_shared<AddAchievementKeysSharedLogicSignal>(std::move(points), result, place,
                                                                         newLeague));
    }
    // Puts a stored state in place, as a loaded profile would.
    void Store(int32_t storage, std::optional<int64_t> refill, std::optional<int64_t> autoAdd,
               int32_t bonus = 0) {
        // Replaces the whole state, so a bonus left out is 0 and a timer given as nullopt is off,
        // whatever was there before. The state goes in as serialized bytes, through the same
        // setter StoredStates tests.
        auto state = std::make_shared<KeysModuleState>();
        state->StorageKeysAmount = storage;
        state->RefillKeysTime = refill;
        state->AutoAddKeysTime = autoAdd;
        state->BonusStorageKeysAmount = bonus;
        module->SerializedState(platform::LZ4MessagePackSerializer::Serialize(state));
    }
    int32_t KeysBalance() { return Balance("CURRENCY_KEYS"); }

    std::shared_ptr<KeysModule> module;
    std::vector<std::vector<AchievementKeysData>> reports;
    std::vector<std::string> events;
};

TEST(KeysModuleTest, SetUpReadsTheSettingsAndTheAchievementsAndMakesAFullStorage) {
    Keys game;
    EXPECT_EQ(game.module->KeysStorageSettings()->KeysLimit, 10);
    EXPECT_EQ(game.module->StorageKeysAmount(), 10);
    EXPECT_EQ(game.module->RefillKeysTime(), std::nullopt);
    EXPECT_EQ(game.module->AutoAddKeysTime(), std::nullopt);
    EXPECT_EQ(game.module->BonusStorageKeysAmount(), 0);
    EXPECT_EQ(game.module->AchievementKeysDefByType().Count(), 40u);
    EXPECT_EQ(game.module->AchievementKeysDefByType().at(A::Place2)->Type, A::Place2);
    EXPECT_EQ(inventory::DefIdOf(*game.module->InventoryKeys()), "CURRENCY_KEYS");

    // A state unlike the default comes first, so that the step from 2 back to 10 keys shows that
    // MakeDefaultState really replaced it.
    game.Store(2, kNow, kNow, 1);
    game.module->MakeDefaultState();
    EXPECT_EQ(game.log, std::vector<std::string>{"Default KeysModuleState created!"});
    EXPECT_EQ(game.module->StorageKeysAmount(), 10);
}

TEST(KeysModuleTest, AchievementRowsThatNameNoAchievementAreLeftOutAndALaterRowWins) {
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    // A new list is assigned instead of changing the copied one: the lists are held by shared
    // pointers, so pushing into it could alter the sample definitions the other tests use.
    defs->AchievementKeysDefs = std::make_shared<DefsList<AchievementKeysDef>>();
    // The unknown name drops the 7, and the second Victory row replaces the first, which leaves
    // one entry with 4 keys.
    for (auto [name, keys] : {std::pair{"Victory", 1}, {"NoSuchThing", 7}, {"Victory", 4}}) {
        auto row = std::make_shared<AchievementKeysDef>();
        row->Achievement = name;
        row->KeysAmount = keys;
        defs->AchievementKeysDefs->push_back(row);
    }
    test::InventoryTestGame game(test::NewProfile(), defs);
    const auto& byType = game.engine.GetModule<KeysModule>()->AchievementKeysDefByType();
    ASSERT_EQ(byType.Count(), 1u);
    EXPECT_EQ(byType.at(A::Victory)->KeysAmount, 4);
}

TEST(KeysModuleTest, AMatchIsReportedLineByLineAndPaysKeysCreditsAndExperience) {
    Keys game;
    // Taken before the match because only the growth is checked, whatever amounts the profile
    // starts with.
    const int32_t soft = game.Balance("CURRENCY_SOFT");
    const int32_t experience = game.Amount("EXPERIENCE");
    game.Match({P::Kill2InRow, P::Kill2InRow, P::HeadShot}, MatchResult::Win, 2);

    ASSERT_EQ(game.reports.size(), 1u);
    // Equal points merge into one line with a count, so three points make two lines. The result
    // line and then the place line follow them.
    EXPECT_EQ(game.reports[0], (std::vector<AchievementKeysData>{
                                   Line(A::Kill2InRow, 0, 20, 10, 2), Line(A::HeadShot, 0, 15, 5, 1),
                                   Line(A::Victory, 3, 100, 60, 1), Line(A::Place2, 2, 60, 20, 1)}));
    // Only the last two lines carry keys: 3 for the victory and 2 for second place.
    EXPECT_EQ(game.KeysBalance(), 5);
    // The first line counts twice, so it pays 2 * 20 = 40 credits, and likewise 2 * 10 = 20
    // experience below.
    EXPECT_EQ(game.Balance("CURRENCY_SOFT"), soft + 40 + 15 + 100 + 60);
    EXPECT_EQ(game.Amount("EXPERIENCE"), experience + 20 + 5 + 60 + 20);
    // The storage is full, so the timers stay off; their signals go out all the same.
    EXPECT_EQ(game.events,
              (std::vector<std::string>{"refill timer", "auto-add timer", "keys 5 bonus 0", "Place2"}));
    EXPECT_EQ(game.module->StorageKeysAmount(), 10);
    EXPECT_EQ(game.module->RefillKeysTime(), std::nullopt);
}

TEST(KeysModuleTest, ResultPlaceAndNewLeagueLines) {
    // lines holds the expected achievement types in report order: points first, then the result,
    // the place and the new league.
    struct Case {
        std::vector<P> points;
        MatchResult result;
        int32_t place;
        bool newLeague;
        std::vector<A> lines;
    };
    const Case cases[] = {
        // A point without an achievement (a capture) earns no line.
        {{P::CapturePointToNeutral, P::FirstBlood},
         MatchResult::Lose,
         1,
         false,
         {A::FirstKill, A::Battle, A::Place1}},
        {{}, MatchResult::Draw, 5, true, {A::Draw, A::Place5, A::NewRankLevel}},
        // Leaving earns no result line, the place still counts.
        {{P::Butcher, P::Inexorable}, MatchResult::Leave, 3, false, {A::Monster20, A::Monster10, A::Place3}},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps reports at one entry and the storage in its first state.
        Keys game;
        game.Match(c.points, c.result, c.place, c.newLeague);
        ASSERT_EQ(game.reports.size(), 1u);
        std::vector<A> lines;
        for (const AchievementKeysData& line : game.reports[0]) lines.push_back(line.Type);
        EXPECT_EQ(lines, c.lines) << c.place;
    }
}

TEST(KeysModuleTest, APlaceOutsideOneToFiveFailsTheCommandAndGrantsNothing) {
    // 0 and 6 lie just outside the accepted range, and -1 covers negative input.
    for (int32_t place : {0, 6, -1}) {
        Keys game;
        const int32_t soft = game.Balance("CURRENCY_SOFT");
        const int32_t serial = game.engine.CommandSerialNumber();
        // Caught by hand instead of with EXPECT_THROW, because the message with the place in it is
        // checked as well.
        try {
            game.Match({P::HeadShot}, MatchResult::Win, place);
            FAIL() << place;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "AddAchievementKeysSharedLogicSignal: place in team " +
                                                 std::to_string(place) + " is not 1 to 5");
        }
        // The exception left SendAt before its own delivery step. Invoking it here makes sure that
        // no signal was queued before the command failed.
        game.engine.OnExecuteScheduled().Invoke();
        EXPECT_TRUE(game.events.empty());
        EXPECT_EQ(game.KeysBalance(), 0);
        EXPECT_EQ(game.Balance("CURRENCY_SOFT"), soft);

        // As the command processor does: the failed command gives its serial back, the next one applies.
        game.engine.CommandSerialNumber(serial);
        game.Match({}, MatchResult::Win, 1);
        // The victory gives 3 keys and first place the other 3; nothing from the failed match is
        // added.
        EXPECT_EQ(game.KeysBalance(), 6);
    }
}

TEST(KeysModuleTest, BonusKeysDoubleEarnedKeysUntilUsedUp) {
    Keys game;
    game.Store(10, std::nullopt, std::nullopt, 3);
    game.Match({}, MatchResult::Win, 2);  // 3 + 2 keys
    // Each earned key uses up one bonus key and pays one more: 5 earned and 3 in bonus make 8. In
    // the second game 2 earned keys use 2 of the 3 bonus keys, which pays 4 and leaves 1.
    EXPECT_EQ(game.KeysBalance(), 8);
    EXPECT_EQ(game.module->BonusStorageKeysAmount(), 0);

    Keys other;
    other.Store(10, std::nullopt, std::nullopt, 3);
    other.Match({}, MatchResult::Leave, 2);  // 2 keys
    EXPECT_EQ(other.KeysBalance(), 4);
    EXPECT_EQ(other.module->BonusStorageKeysAmount(), 1);
    // Two timer signals come first and the place comes last, so the keys event is at index 2. It
    // shows the earned keys and the added bonus separately.
    ASSERT_EQ(other.events.size(), 4u);
    EXPECT_EQ(other.events[2], "keys 2 bonus 2");
}

TEST(KeysModuleTest, EarningKeysStartsOnlyTheStorageTimersThatAreOff) {
    Keys game;
    // With 4 of 10 keys the storage has room, so both timers may start; with a full one they stay
    // off.
    game.Store(4, std::nullopt, std::nullopt);
    game.Match({}, MatchResult::Lose, 4);
    EXPECT_EQ(game.module->AutoAddKeysTime(), kNow + kPeriod);
    EXPECT_EQ(game.module->RefillKeysTime(), kNow + kRefill);
    // Earned keys go to the balance and leave the storage as it was.
    EXPECT_EQ(game.module->StorageKeysAmount(), 4);

    game.events.clear();
    // A minute later both timers are running and must keep their times. Restarting them would put
    // the next key off with every match, and the timer signals would show up in events again.
    game.Match({}, MatchResult::Lose, 4, false, kNow + 60 * kSecond);
    EXPECT_EQ(game.module->AutoAddKeysTime(), kNow + kPeriod);
    EXPECT_EQ(game.module->RefillKeysTime(), kNow + kRefill);
    EXPECT_EQ(game.events, (std::vector<std::string>{"keys 1 bonus 0", "Place4"}));
}

TEST(KeysModuleTest, ARefillIsGrantedUpTo100SecondsEarly) {
    struct Case {
        int64_t early;
        bool granted;
    };
    // The pending refill is due at kNow. 99 s before it is still inside the margin, 101 s is
    // outside, and the negative value means 5 s after the due time.
    for (const Case& c : {Case{99 * kSecond, true}, Case{101 * kSecond, false}, Case{-5 * kSecond, true}}) {
        Keys game;
        game.Store(3, kNow, kNow + kPeriod);
        game.log.clear();
        game.SendAt(kNow - c.early, std::make_shared<RefillStorageKeysSharedLogicSignal>());
        ASSERT_FALSE(game.log.empty());
        // rfind with position 0 equal to 0 means "starts with"; the rest of the line is left
        // unchecked.
        EXPECT_EQ(game.log[0].rfind("Receive RefillStorageKeysSharedLogicSignal at ", 0), 0u) << game.log[0];
        if (c.granted) {
            EXPECT_EQ(game.module->StorageKeysAmount(), 10);
            EXPECT_EQ(game.module->RefillKeysTime(), std::nullopt);
            // A refill also stops the automatic additions, although their timer still had a whole
            // period to run: a full storage has nothing to wait for.
            EXPECT_EQ(game.module->AutoAddKeysTime(), std::nullopt);
            EXPECT_EQ(game.events, std::vector<std::string>{"full"});
        } else {
            EXPECT_EQ(game.module->StorageKeysAmount(), 3);
            EXPECT_EQ(game.module->RefillKeysTime(), kNow);
            EXPECT_TRUE(game.events.empty());
            // A refusal logs one more line after the received signal, and the state and its timers
            // stay as stored.
            ASSERT_EQ(game.log.size(), 2u);
            EXPECT_EQ(
                game.log[1].rfind("<color=red>Cant refill storage keys because of State.RefillKeysTime " +
                                      std::to_string(kNow),
                                  0),
                0u)
                << game.log[1];
        }
    }

    // Without a pending refill the request always passes.
    Keys idle;
    idle.Store(2, std::nullopt, std::nullopt);
    idle.SendAt(kNow, std::make_shared<RefillStorageKeysSharedLogicSignal>());
    EXPECT_EQ(idle.module->StorageKeysAmount(), 10);
}

TEST(KeysModuleTest, AutomaticAdditionsAddTheTimersAmountAndStopAtTheLimit) {
    Keys game;
    // The addition is due exactly at kNow and the refill much later, so this command may move only
    // the first timer.
    game.Store(8, kNow + kRefill, kNow);
    game.SendAt(kNow, std::make_shared<AutoAddStorageKeysSharedLogicSignal>());
    EXPECT_EQ(game.module->StorageKeysAmount(), 9);
    EXPECT_EQ(game.module->AutoAddKeysTime(), kNow + kPeriod);
    EXPECT_EQ(game.module->RefillKeysTime(), kNow + kRefill);
    EXPECT_TRUE(game.Logged("Auto add keys to storage for 1 now keys is 9"));
    // "filled" goes out with each accepted addition. It follows "auto-add timer" while there is
    // room left, and "full" once the limit is reached.
    EXPECT_EQ(game.events, (std::vector<std::string>{"auto-add timer", "filled"}));

    // Too early: refused, nothing changes.
    game.events.clear();
    game.SendAt(kNow + kPeriod - 200 * kSecond, std::make_shared<AutoAddStorageKeysSharedLogicSignal>());
    EXPECT_EQ(game.module->StorageKeysAmount(), 9);
    EXPECT_TRUE(game.events.empty());
    EXPECT_EQ(game.log.back().rfind("Cant auto add Storage keys because of State.AutoAddKeysTime ", 0), 0u);

    // Reaching the limit clears both timers.
    game.SendAt(kNow + kPeriod, std::make_shared<AutoAddStorageKeysSharedLogicSignal>());
    EXPECT_EQ(game.module->StorageKeysAmount(), 10);
    EXPECT_EQ(game.module->AutoAddKeysTime(), std::nullopt);
    EXPECT_EQ(game.module->RefillKeysTime(), std::nullopt);
    EXPECT_EQ(game.events, (std::vector<std::string>{"full", "filled"}));
}

TEST(KeysModuleTest, AnAdditionPastTheLimitIsClampedToIt) {
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    auto settings = std::make_shared<KeysStorageDef>();
    settings->KeysLimit = 10;
    settings->AutoAddTime = 1800;
    // 7 + 5 = 12 is over the limit of 10. The storage ends at 10, but the log line gives the sum
    // before the clamp, so it says 12.
    settings->AutoAddKeysAmount = 5;
    defs->KeysStorageDefs = std::make_shared<DefsList<KeysStorageDef>>();
    defs->KeysStorageDefs->push_back(settings);
    test::InventoryTestGame game(test::NewProfile(), defs);
    auto module = game.engine.GetModule<KeysModule>();
    auto state = std::make_shared<KeysModuleState>();
    state->StorageKeysAmount = 7;
    state->AutoAddKeysTime = kNow;
    module->SerializedState(platform::LZ4MessagePackSerializer::Serialize(state));
    // Built by hand because Send sets its own timestamp, while this timer is due at kNow. The
    // serial is 1 as this is the new engine's first command.
    auto command = game.SignalCommand(1, std::make_shared<AutoAddStorageKeysSharedLogicSignal>());
    command->Timestamp = kNow;
    game.engine.Process(*command);
    EXPECT_EQ(module->StorageKeysAmount(), 10);
    EXPECT_EQ(module->AutoAddKeysTime(), std::nullopt);
    EXPECT_TRUE(game.Logged("Auto add keys to storage for 5 now keys is 12"));
}

TEST(KeysModuleTest, MissedAdditionsAddOneKeyPerWholePeriod) {
    Keys game;
    game.Store(3, kNow + kRefill, kNow);
    // Two and a half periods after the stored time give two whole ones, so 3 keys become 5.
    const int64_t now = kNow + 2 * kPeriod + kPeriod / 2;
    game.SendAt(now, std::make_shared<RequestMissedAutoKeysSharedLogicSignal>());
    EXPECT_EQ(game.module->StorageKeysAmount(), 5);
    // The half period of 900 s is carried over: the next key is due three periods after the stored
    // time, not a full period after this request.
    EXPECT_EQ(game.module->AutoAddKeysTime(), now + kPeriod / 2);
    EXPECT_EQ(game.module->RefillKeysTime(), kNow + kRefill);
    EXPECT_TRUE(game.Logged("2 keys can be added to storage"));
    EXPECT_TRUE(game.events.empty());

    // Enough periods to fill the storage: capped, both timers off.
    game.SendAt(now + 20 * kPeriod, std::make_shared<RequestMissedAutoKeysSharedLogicSignal>());
    EXPECT_EQ(game.module->StorageKeysAmount(), 10);
    EXPECT_EQ(game.module->AutoAddKeysTime(), std::nullopt);
    EXPECT_EQ(game.module->RefillKeysTime(), std::nullopt);
    EXPECT_TRUE(game.Logged("Storage is full. null all timers."));
    // Unlike a single automatic addition, catching up sends no signals, not even when the storage
    // becomes full.
    EXPECT_TRUE(game.events.empty());
}

TEST(KeysModuleTest, MissedAdditionsNeedAPassedTimer) {
    Keys game;
    game.Store(3, std::nullopt, std::nullopt);
    game.SendAt(kNow, std::make_shared<RequestMissedAutoKeysSharedLogicSignal>());
    EXPECT_EQ(game.log.back(), "State.AutoAddKeysTime == null. return");

    // One second ahead of the command gives a delta of -10,000,000 ticks, so the request ends
    // before it touches the amount or the timer.
    game.Store(3, std::nullopt, kNow + kSecond);
    game.SendAt(kNow, std::make_shared<RequestMissedAutoKeysSharedLogicSignal>());
    EXPECT_EQ(game.log.back(), "Delta is -10000000. return");
    EXPECT_EQ(game.module->StorageKeysAmount(), 3);
    EXPECT_EQ(game.module->AutoAddKeysTime(), kNow + kSecond);
}

TEST(KeysModuleTest, StoredStates) {
    Keys game;
    game.Store(6, kNow, std::nullopt, 2);
    // Without an argument SerializedState writes the state, with one it reads it; here the written
    // bytes are decoded separately to check them.
    const rt::Bytes bytes = game.module->SerializedState();
    EXPECT_EQ(platform::LZ4MessagePackSerializer::Deserialize<KeysModuleState>(bytes)->StorageKeysAmount, 6);

    // Unreadable bytes are logged and the state stays.
    game.log.clear();
    // MessagePack never uses the byte 0xc1, so decoding must fail. The setter logs that and does
    // not throw.
    game.module->SerializedState(rt::Bytes{0xc1});
    ASSERT_EQ(game.log.size(), 1u);
    EXPECT_EQ(game.log[0].rfind("Something wrong with KeysModuleState because of: ", 0), 0u) << game.log[0];
    EXPECT_EQ(game.module->StorageKeysAmount(), 6);

    // A stored nil is a new state.
    game.module->SerializedState(
        platform::LZ4MessagePackSerializer::Serialize(std::shared_ptr<KeysModuleState>()));
    // Back to the full storage and no bonus, not the 6 keys and the bonus of 2 stored at the
    // start.
    EXPECT_EQ(game.module->StorageKeysAmount(), 10);
    EXPECT_EQ(game.module->BonusStorageKeysAmount(), 0);
}

TEST(KeysModuleTest, WithoutStorageSettingsTheStorageIsEmptyAndCannotBeUsed) {
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    defs->KeysStorageDefs = std::make_shared<DefsList<KeysStorageDef>>();
    test::InventoryTestGame game(test::NewProfile(), defs);
    auto module = game.engine.GetModule<KeysModule>();
    // With no settings row there is no limit to fill up to, so a new state starts at 0 and a
    // refill request throws.
    EXPECT_EQ(module->KeysStorageSettings(), nullptr);
    EXPECT_EQ(module->StorageKeysAmount(), 0);
    EXPECT_THROW(game.Send(std::make_shared<RefillStorageKeysSharedLogicSignal>()), std::out_of_range);
}

}  // namespace
}  // namespace fox::shared
