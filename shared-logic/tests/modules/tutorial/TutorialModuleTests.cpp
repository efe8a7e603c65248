/*
 * Checks how tutorials are chosen, started and completed, with a definition table built for each
 * test. Commands and battle signals go through the engine, and the fixture collects the ids
 * announced by the module's completion event. Whether a tutorial is available depends on the
 * player's level, on what is already completed and, for the initial tutorial, on finished battles.
 * Starting and completing are separate steps: completing one tutorial does not start the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/tests/modules/ModuleDefs.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

struct Tutorials : test::RulesTestEngine {
    // Passing a profile lets a test begin from stored module state; otherwise the player is new.
    explicit Tutorials(std::shared_ptr<Definitions> defs,
                       std::shared_ptr<S::UserProfile> profile = test::RulesTestEngine::NewProfile())
        : test::RulesTestEngine(std::move(profile), std::move(defs)) {
        module = engine.GetModule<TutorialModule>();
        // The handler captures this, so the fixture must stay at the same address while the module
        // can still raise the event. The tests therefore build it in place and never copy or move
        // it.
        module->OnTutorialComplete->Subscribe([this](const std::string& id) { completed.push_back(id); });
    }
    void StartNext() { Run(std::make_shared<S::TutorialModule_StartNextTutorial>()); }
    void CompleteCurrent() {
        Run(std::make_shared<S::TutorialModule_CompleteCurrentTutorial>());
        // The completed list is meant to be read after delivery, so running the command and
        // delivering are kept together here.
        Deliver();
    }
    void FinishBattle(MatchResult result) {
        auto signal = std::make_shared<EndBattleSharedLogicSignal>();
        signal->BattleEndData = std::make_shared<BattleEndData>();
        // The signal data holds the result as a plain int32_t, hence the cast from the enum.
        signal->BattleEndData->MatchResult = static_cast<int32_t>(result);
        ProcessSignal(signal);
    }
    std::shared_ptr<TutorialModule> module;
    std::vector<std::string> completed;
};

// The player is at level 1: the level table's first row needs no experience.
test::ModuleDefs AtLevelOne() {
    // Level 2 needs 100 experience, so a new player stays at level 1. The result is a fresh
    // builder that each test extends with its own tutorials.
    return std::move(test::ModuleDefs().Levels({{1, 0}, {2, 100}}));
}

TEST(TutorialModuleTest, TheNextTutorialIsTheAvailableOneOfLowestPriorityInTableOrder) {
    // The numbers are priority, lowest level and highest level. At level 1 the two entries with
    // priority 0 fall outside their ranges (2 to 5 and 0 to 0). Of the rest, two share priority 10
    // and beat LATER at 20, and the one listed first wins the tie.
    Tutorials t(AtLevelOne()
                    .Tutorial("LATER", 20, 1, 5)
                    .Tutorial("TOO_HIGH", 0, 2, 5)
                    .Tutorial("FIRST_OF_TEN", 10, 1, 1)
                    .Tutorial("SECOND_OF_TEN", 10, 0, 3)
                    .Tutorial("TOO_LOW", 0, 0, 0)
                    .Build());
    ASSERT_EQ(t.engine.GetModule<ExperienceModule>()->Level(), 1);
    EXPECT_EQ(t.module->GetNextTutorialId(), "FIRST_OF_TEN");
    EXPECT_TRUE(t.module->CheckTutorialAvailable("SECOND_OF_TEN"));
    EXPECT_FALSE(t.module->CheckTutorialAvailable("TOO_HIGH"));
    EXPECT_FALSE(t.module->CheckTutorialAvailable("TOO_LOW"));
    // An unknown id counts as unavailable and does not raise an error.
    EXPECT_FALSE(t.module->CheckTutorialAvailable("NOT_IN_TABLE"));

    t.StartNext();
    EXPECT_EQ(t.module->CurrentTutorialId(), "FIRST_OF_TEN");
    t.StartNext();  // one is running: nothing changes
    EXPECT_EQ(t.module->CurrentTutorialId(), "FIRST_OF_TEN");
    t.CompleteCurrent();
    EXPECT_EQ(t.module->CurrentTutorialId(), nullptr);
    EXPECT_TRUE(t.module->TutorialCompleted("FIRST_OF_TEN"));
    EXPECT_FALSE(t.module->CheckTutorialAvailable("FIRST_OF_TEN"));
    // With FIRST_OF_TEN done, the other priority 10 entry is taken ahead of LATER.
    t.StartNext();
    EXPECT_EQ(t.module->CurrentTutorialId(), "SECOND_OF_TEN");
}

TEST(TutorialModuleTest, NoLevelMeansLevelZeroAndNoTutorialLeavesNoneCurrent) {
    // There are no level rows here, so the level is 0, just below the range 1 to 3.
    Tutorials t(test::ModuleDefs().Tutorial("ONE_TO_THREE", 0, 1, 3).Build());
    EXPECT_EQ(t.engine.GetModule<ExperienceModule>()->Level(), 0);
    EXPECT_FALSE(t.module->CheckTutorialAvailable("ONE_TO_THREE"));
    t.StartNext();
    EXPECT_EQ(t.module->CurrentTutorialId(), nullptr);
    t.CompleteCurrent();
    EXPECT_TRUE(t.completed.empty());
    // Both commands are counted although neither had a tutorial to act on.
    EXPECT_EQ(t.engine.CommandSerialNumber(), 2);
}

TEST(TutorialModuleTest, TheInitialTutorialStopsBeingAvailableAfterTheFirstFinishedBattle) {
    // The level range 1 to 3 fits the player throughout, so the change in availability below comes
    // from the battle results.
    Tutorials t(AtLevelOne().Tutorial("INITIAL", 0, 1, 3, TutorialConditionType::InitialTutorial).Build());
    EXPECT_TRUE(t.module->CheckTutorialAvailable("INITIAL"));
    t.FinishBattle(MatchResult::Leave);  // leaving does not finish a battle
    EXPECT_TRUE(t.module->CheckTutorialAvailable("INITIAL"));
    // A lost battle counts as finished; winning is not required.
    t.FinishBattle(MatchResult::Lose);
    EXPECT_FALSE(t.module->CheckTutorialAvailable("INITIAL"));
    EXPECT_EQ(t.module->GetNextTutorialId(), nullptr);
}

TEST(TutorialModuleTest, CompletingTwiceSchedulesTheCompletionOnce) {
    Tutorials t(AtLevelOne().Tutorial("A", 0, 1, 3).Tutorial("B", 1, 1, 3).Build());
    t.StartNext();
    t.CompleteCurrent();
    // The first call cleared the current tutorial and B was never started, so this one has nothing
    // to complete.
    t.CompleteCurrent();
    EXPECT_EQ(t.completed, std::vector<std::string>{"A"});
    // The stored list is checked separately from the announced ids, since a duplicate could appear
    // in one and not in the other.
    const auto state = std::dynamic_pointer_cast<TutorialModuleState>(t.module->RawState());
    ASSERT_TRUE(state->CompleteTutorials.HasValue());
    EXPECT_EQ(state->CompleteTutorials->size(), 1u);
}

TEST(TutorialModuleTest, AStoredCurrentIdDecidesWhetherANewTutorialIsChosen) {
    // Each row gives the stored current id and completed list, then the current id expected after
    // a start and the ids announced by completing it.
    struct Case {
        const char* current;
        rt::List<rt::Nullable<std::string>> done;
        const char* afterStart;
        std::vector<std::string> scheduled;  // by completing afterwards
    };
    const std::vector<Case> cases{
        {"GONE", {}, "A", {"A"}},  // no longer in the table: a new one is chosen
        {"", {}, "A", {"A"}},      // empty is no tutorial
        {"B", {}, "B", {"B"}},     // still in the table: kept, even if not available
        {"A", {"A"}, "A", {}},     // already completed: stays current, nothing scheduled
    };
    for (const Case& c : cases) {
        auto profile = test::RulesTestEngine::NewProfile();
        auto state = std::make_shared<TutorialModuleState>();
        state->CurrentTutorialId = c.current;
        state->CompleteTutorials = c.done;
        (*profile->ModulesDict)["TutorialModule"] = Serializer::Serialize(state);
        // The stored state must be in the profile before this point, because the constructor
        // builds the engine from it and fetches the module. B needs level 5 and the player is at
        // 1, so B can be kept as current but not newly chosen.
        Tutorials t(AtLevelOne().Tutorial("A", 0, 1, 3).Tutorial("B", 1, 5, 9).Build(), profile);
        t.StartNext();
        // The stored id is printed on failure to show which row broke.
        EXPECT_EQ(t.module->CurrentTutorialId(), c.afterStart) << c.current;
        t.CompleteCurrent();
        EXPECT_EQ(t.completed, c.scheduled) << c.current;
    }
}

}  // namespace
}  // namespace fox::shared
