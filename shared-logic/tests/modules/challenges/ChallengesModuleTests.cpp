/*
 * Drives the challenges module through a rules engine and checks what it raises, returns and
 * stores. Each test turns a small table of rows into definitions, starts challenges on the module
 * itself and feeds it events wrapped in a command record. The fixture keeps two logs: one fills
 * while a call runs, the other only when Deliver() is called, so a test on the second log must
 * deliver first. The last tests leave the fixture aside and exercise the event's text and the
 * processor directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/NotSupportedException.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

using Params = ChallengeEvent::ParameterMap;

// One line of a definitions table. The trailing defaults let a plain challenge be written as {id,
// type, goal}. The default value is the empty text and not null, and the two match different
// events, so a row that wants null must say so.
struct ChallengeRow {
    const char* id;
    ChallengeType type;
    std::int32_t goal;
    CollectType collect = CollectType::Sum;
    ChallengeParameterType parameter = ChallengeParameterType::None;
    rt::Nullable<std::string> value = std::string();
};

// Copies the rows as they stand, in order and without checking them. That lets a test build a
// table with a repeated id or an odd collect type and see where the module rejects it.
std::shared_ptr<Definitions> ChallengeDefs(const std::vector<ChallengeRow>& rows) {
    auto defs = std::make_shared<Definitions>();
    for (const ChallengeRow& row : rows) {
        auto def = std::make_shared<ContractChallengeDef>();
        def->Id = row.id;
        def->ChallengeType = row.type;
        def->CollectAmount = row.goal;
        def->CollectType = row.collect;
        def->ParameterType = row.parameter;
        def->ParameterValue = row.value;
        defs->ContractChallengeDefs->push_back(def);
    }
    return defs;
}

// Leaving out the parameters gives an event whose map is null, which matches differently from a
// map that lacks the wanted entry.
std::shared_ptr<ChallengeEvent> Event(ChallengeType type, std::int32_t amount,
                                      rt::Nullable<Params> parameters = nullptr) {
    auto event = std::make_shared<ChallengeEvent>();
    event->ChallengeType = type;
    event->Amount = amount;
    event->Parameters = std::move(parameters);
    return event;
}

// The engine, with every event of the challenges module written down in the order it arrived:
// "complete a" / "update a 3" at once, "started a" ... "progress a 3" once delivered.
struct Challenges : test::RulesTestEngine {
    // The handlers capture `this`, so the object must stay where it was built: a copy or a move
    // would leave them writing to the old one. The tests therefore keep it as a local variable.
    explicit Challenges(std::shared_ptr<Definitions> defs,
                        std::shared_ptr<S::UserProfile> profile = NewProfile())
        : test::RulesTestEngine(std::move(profile), std::move(defs)) {
        module = engine.GetModule<ChallengesModule>();
        module->OnChallengeComplete.Add(
            [this](const std::string& id) { immediate.push_back("complete " + id); });
        module->OnChallengeUpdate.Add([this](const std::shared_ptr<ChallengeState>& s) {
            immediate.push_back("update " + *s->Id + " " + std::to_string(s->Progress));
        });
        module->ChallengeStarted->Subscribe(
            [this](const std::string& id) { scheduled.push_back("started " + id); });
        module->ChallengeCanceled->Subscribe(
            [this](const std::string& id) { scheduled.push_back("canceled " + id); });
        module->ChallengeCompleted->Subscribe(
            [this](const std::string& id) { scheduled.push_back("completed " + id); });
        module->ChallengeProgressUpdated->Subscribe([this](const std::shared_ptr<ChallengeState>& s) {
            // Progress is read here, at delivery, from the state object the signal carries.
            // Changes made to that object after scheduling therefore show up in the text.
            scheduled.push_back("progress " + *s->Id + " " + std::to_string(s->Progress));
        });
    }
    // Runs the event as an engine command instead of calling the module, so a failing event is
    // rolled back and its exception still reaches the test.
    void Add(std::shared_ptr<ChallengeEvent> event) {
        auto record = std::make_shared<S::ChallengesModule_AddProgress>();
        record->challengeEvent = std::move(event);
        Run(record);
    }
    // Looks the id up in a new copy of the states, so the result is a snapshot: call it again
    // after each event. Gives null for a challenge that is not there.
    std::shared_ptr<ChallengeState> StateOf(const std::string& id) {
        const ChallengeModuleState::StateMap states = module->CurrentChallengesCopy();
        auto it = states.find(id);
        return it == states.end() ? nullptr : it->second;
    }
    std::shared_ptr<ChallengesModule> module;
    std::vector<std::string> immediate;
    std::vector<std::string> scheduled;
};

TEST(ChallengesModuleTest, StartingTwiceAndStartingWithoutDefinition) {
    Challenges c(ChallengeDefs({{"a", ChallengeType::Kill, 5}}));
    EXPECT_TRUE(c.module->StartChallenge("a"));
    EXPECT_FALSE(c.module->StartChallenge("a"));
    // The message is checked as well as the type, hence a catch block in place of EXPECT_THROW.
    try {
        c.module->StartChallenge("nope");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no def for challenge nope found");
    }
    c.Deliver();
    // The refused second start and the failed one scheduled nothing.
    EXPECT_EQ(c.scheduled, std::vector<std::string>{"started a"});
    const auto states = c.module->CurrentChallengesCopy();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states.at("a")->Id, "a");
    EXPECT_EQ(states.at("a")->Progress, 0);
    EXPECT_FALSE(states.at("a")->Completed);
}

TEST(ChallengesModuleTest, SumCapsAtTheGoalCompletesBeforeUpdatingAndThenStops) {
    Challenges c(ChallengeDefs({{"a", ChallengeType::Kill, 10}}));
    c.module->StartChallenge("a");
    c.Add(Event(ChallengeType::Kill, 8));
    c.Add(Event(ChallengeType::Win, 8));  // another type
    // 8 + 5 = 13 is cut to the goal of 10, which completes the challenge.
    c.Add(Event(ChallengeType::Kill, 5));
    c.Add(Event(ChallengeType::Kill, 5));  // completed: no more progress
    EXPECT_EQ(c.immediate, (std::vector<std::string>{"update a 8", "complete a", "update a 10"}));
    c.Deliver();
    // Signals are delivered grouped by kind, so "completed" precedes even the progress scheduled
    // by the first event. Both progress lines say 10 because that first one, scheduled at 8, is
    // formatted only after the second event raised the same state.
    EXPECT_EQ(c.scheduled,
              (std::vector<std::string>{"started a", "completed a", "progress a 10", "progress a 10"}));
    EXPECT_EQ(c.StateOf("a")->Progress, 10);
    EXPECT_TRUE(c.StateOf("a")->Completed);
    // A completed challenge is not started again while it is there.
    EXPECT_FALSE(c.module->StartChallenge("a"));
}

TEST(ChallengesModuleTest, MaxKeepsTheBestSingleAmount) {
    Challenges c(ChallengeDefs({{"m", ChallengeType::Kill, 20, CollectType::Max}}));
    c.module->StartChallenge("m");
    c.Add(Event(ChallengeType::Kill, 7));
    c.Add(Event(ChallengeType::Kill, 5));  // not better: nothing raised
    c.Add(Event(ChallengeType::Kill, 7));  // equal: nothing raised
    c.Add(Event(ChallengeType::Kill, 9));
    EXPECT_EQ(c.immediate, (std::vector<std::string>{"update m 7", "update m 9"}));
    // 25 beats 9 but is capped at the goal of 20. The last line is still the update, since
    // completion is raised before it.
    c.Add(Event(ChallengeType::Kill, 25));
    EXPECT_EQ(c.immediate.back(), "update m 20");
    EXPECT_TRUE(c.StateOf("m")->Completed);
}

TEST(ChallengesModuleTest, ParametersMustMatchExactly) {
    Challenges c(ChallengeDefs({
        {"any", ChallengeType::PlayOnMap, 100},
        {"map_a", ChallengeType::PlayOnMap, 100, CollectType::Sum, ChallengeParameterType::Map, "a"},
        {"map_empty", ChallengeType::PlayOnMap, 100, CollectType::Sum, ChallengeParameterType::Map, ""},
        {"map_absent", ChallengeType::PlayOnMap, 100, CollectType::Sum, ChallengeParameterType::Map, nullptr},
    }));
    // A goal of 100 keeps all four running through the five events of amount 1, so only "update"
    // lines appear, which the parsing below relies on.
    for (const char* id : {"any", "map_a", "map_empty", "map_absent"}) c.module->StartChallenge(id);
    struct Case {
        rt::Nullable<Params> parameters;
        std::vector<std::string> counted;
    };
    Params modeOnly;
    modeOnly.Add(ChallengeParameterType::Mode, "a");
    Params upper;
    upper.Add(ChallengeParameterType::Map, "A");
    Params exact;
    exact.Add(ChallengeParameterType::Map, "a");
    Params nullValue;
    nullValue.Add(ChallengeParameterType::Map, nullptr);
    const std::vector<Case> cases{
        {nullptr, {"any", "map_empty"}},    // no map reads as the empty text
        {modeOnly, {"any", "map_absent"}},  // no entry: no value at all
        {upper, {"any"}},                   // case-sensitive
        {exact, {"any", "map_a"}},
        {nullValue, {"any", "map_absent"}},
    };
    for (const Case& k : cases) {
        c.immediate.clear();
        c.Add(Event(ChallengeType::PlayOnMap, 1, k.parameters));
        std::vector<std::string> counted;
        // Cuts the id out of the line: in "update map_a 3" it starts at 7, after "update ", and
        // the last space is at 12, so 5 characters give "map_a".
        for (const std::string& line : c.immediate) counted.push_back(line.substr(7, line.rfind(' ') - 7));
        EXPECT_EQ(counted, k.counted);
    }
}

TEST(ChallengesModuleTest, OneEventAdvancesSeveralInIdOrderEachCompletingBeforeItsUpdate) {
    Challenges c(ChallengeDefs({{"b", ChallengeType::Grenade, 2},
                                {"a", ChallengeType::Grenade, 1},
                                {"B", ChallengeType::Grenade, 5}}));
    for (const char* id : {"b", "a", "B"}) c.module->StartChallenge(id);
    // Amount 2 reaches each challenge in full: B stands at 2 of 5, a is capped at 1, and b meets
    // its goal of 2 exactly.
    c.Add(Event(ChallengeType::Grenade, 2));
    // Ordinal id order: upper case first.
    EXPECT_EQ(c.immediate, (std::vector<std::string>{"update B 2", "complete a", "update a 1", "complete b",
                                                     "update b 2"}));
}

TEST(ChallengesModuleTest, CancellingRemovesEvenACompletedChallengeWhichThenStartsAfresh) {
    Challenges c(ChallengeDefs({{"a", ChallengeType::Ad, 1}}));
    EXPECT_FALSE(c.module->CancelChallenge("a"));
    c.module->StartChallenge("a");
    c.Add(Event(ChallengeType::Ad, 3));
    EXPECT_TRUE(c.StateOf("a")->Completed);
    EXPECT_TRUE(c.module->CancelChallenge("a"));
    EXPECT_EQ(c.StateOf("a"), nullptr);
    EXPECT_TRUE(c.module->StartChallenge("a"));
    EXPECT_EQ(c.StateOf("a")->Progress, 0);
    EXPECT_FALSE(c.StateOf("a")->Completed);
    // Delivered action by action, each in the order it was scheduled.
    c.Deliver();
    // "progress a 1" survives the restart although the current state is at 0: the restart made a
    // new state object, and the queued signal still holds the cancelled one.
    EXPECT_EQ(c.scheduled, (std::vector<std::string>{"started a", "started a", "canceled a", "completed a",
                                                     "progress a 1"}));
}

TEST(ChallengesModuleTest, AStartedChallengeWhoseDefinitionIsGoneFailsTheWholeEvent) {
    Challenges first(ChallengeDefs({{"a", ChallengeType::Kill, 10}, {"gone", ChallengeType::Kill, 10}}));
    first.module->StartChallenge("a");
    first.module->StartChallenge("gone");
    // The result is dropped on purpose: the call puts the started challenges into the profile that
    // the next engine is built on.
    first.engine.SerializedState();

    Challenges later(ChallengeDefs({{"a", ChallengeType::Kill, 10}}), first.engine.Profile());
    // "a" comes before "gone" in id order, so it has already been advanced when the lookup fails.
    EXPECT_THROW(later.Add(Event(ChallengeType::Kill, 4)), std::out_of_range);
    // The command is undone whole: the challenges before the missing one keep their progress.
    EXPECT_EQ(later.StateOf("a")->Progress, 0);
}

TEST(ChallengesModuleTest, DefinitionTableFaults) {
    // A collect type other than Sum and Max fails once a matching state reaches it.
    Challenges odd(ChallengeDefs({{"x", ChallengeType::Kill, 10, static_cast<CollectType>(7)}}));
    odd.module->StartChallenge("x");
    // An event of another type passes, so the collect type is looked at only after the challenge
    // type matches.
    odd.Add(Event(ChallengeType::Win, 1));
    EXPECT_THROW(odd.Add(Event(ChallengeType::Kill, 1)), core::NotSupportedException);

    // Two definitions with one id: the definitions cannot be loaded.
    Challenges twice(ChallengeDefs({{"x", ChallengeType::Kill, 10}, {"x", ChallengeType::Win, 10}}));
    EXPECT_THROW(twice.module->StartChallenge("x"), std::invalid_argument);
    EXPECT_THROW(twice.module->GetChallengesDefs(*twice.engine.Container()), std::invalid_argument);
}

TEST(ChallengesModuleTest, DefinitionsMapsAreMadeAfreshOnEachCall) {
    Challenges c(ChallengeDefs({{"a", ChallengeType::Kill, 10}, {"b", ChallengeType::Heal, 3}}));
    auto one = c.module->GetChallengesDefs(*c.engine.Container());
    auto two = c.module->GetChallengesDefs(*c.engine.Container());
    ASSERT_EQ(one.Count(), 2u);
    EXPECT_EQ(one, two);
    one.Remove("a");
    EXPECT_EQ(two.Count(), 2u);
    EXPECT_EQ(two.at("b")->CollectAmount, 3);
}

TEST(ChallengesModuleTest, StatesSurviveTheProfileAndADamagedStateIsLoggedAndIgnored) {
    Challenges first(ChallengeDefs({{"a", ChallengeType::Kill, 10}}));
    first.module->StartChallenge("a");
    first.Add(Event(ChallengeType::Kill, 3));
    first.engine.SerializedState();

    Challenges again(ChallengeDefs({{"a", ChallengeType::Kill, 10}}), first.engine.Profile());
    again.Add(Event(ChallengeType::Kill, 3));
    EXPECT_EQ(again.StateOf("a")->Progress, 6);

    // Emptied so that the count below covers only the damaged state.
    again.log.clear();
    again.module->SerializedState(rt::Bytes{0xc1});
    ASSERT_EQ(again.log.size(), 1u);
    // rfind from position 0 tests for a prefix; the reason after it is left open.
    EXPECT_EQ(again.log[0].rfind("Something wrong with challenges because of: ", 0), 0u) << again.log[0];
    // The state it had still runs.
    again.Add(Event(ChallengeType::Kill, 1));
    EXPECT_EQ(again.StateOf("a")->Progress, 7);
}

TEST(ChallengesModuleTest, CopiesShareNothingWithTheModule) {
    Challenges c(ChallengeDefs({{"a", ChallengeType::Kill, 10}}));
    c.module->StartChallenge("a");
    auto copy = c.module->CurrentChallengesCopy();
    // Copying only the map would share the state pointers, and the module would then show 9 as
    // well.
    copy.at("a")->Progress = 9;
    EXPECT_EQ(c.StateOf("a")->Progress, 0);
}

TEST(ChallengeEventTest, LogText) {
    auto event = Event(ChallengeType::KillWeapon, 3);
    EXPECT_EQ(event->ToString(), "ChallengeType KillWeapon Amount 3 Parameters null IEnumerable");
    // Emplace creates the map in the null field. Each entry then prints on its own line, a null
    // value as nothing after the comma.
    event->Parameters.Emplace().Add(ChallengeParameterType::WeaponType, "Rifle");
    event->Parameters->Add(ChallengeParameterType::Map, nullptr);
    EXPECT_EQ(event->ToString(),
              "ChallengeType KillWeapon Amount 3 Parameters [WeaponType, Rifle]\n[Map, ]\n");
}

TEST(ChallengeProcessorTest, ForceCompletingSetsTheGoalOnceAndOnlyForARunningChallenge) {
    test::RulesTestEngine rules(test::RulesTestEngine::NewProfile(),
                                ChallengeDefs({{"a", ChallengeType::Kill, 10}}));
    auto state = std::make_shared<ChallengeModuleState>();
    // The processor gets a raw pointer to the container, so `rules` is declared before it and
    // outlives it. The state stays in the test's hands for the last check.
    ChallengesModule::Processor processor(rules.engine.Container().get(), state);
    std::vector<std::string> events;
    processor.ChallengeCompleted.Add(
        [&events](const std::string& id) { events.push_back("complete " + id); });
    processor.ChallengeUpdated.Add([&events](const std::shared_ptr<ChallengeState>& s) {
        events.push_back("update " + *s->Id + " " + std::to_string(s->Progress));
    });
    processor.ForceCompleteChallenge("a");  // not started: nothing
    EXPECT_TRUE(processor.StartChallenge("a"));
    processor.ForceCompleteChallenge("a");
    processor.ForceCompleteChallenge("a");  // already completed: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"complete a", "update a 10"}));
    EXPECT_TRUE(state->ChallengesStates->at("a")->Completed);
}

}  // namespace
}  // namespace fox::shared
