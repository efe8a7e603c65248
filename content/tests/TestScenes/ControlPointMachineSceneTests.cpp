/*
 * Drives a capture point through its states with key presses and stepped frames, then checks state
 * names, points, cool down and log lines. Load builds a fresh scene, edits the machine before its
 * first frame and empties the log, so a test sees just what its own steps write. The number keys
 * put a defender on the point, and Q and W clear a team off it. PressFor runs a frame itself, so a
 * press is also a tick at the 500 ms that Load sets. Capture comes a tick after the points reach
 * fifteen, so the expected tick counts run one past the arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/TestScenes/ControlPointMachineScene.h"
#include "content/tests/TestScenes/DevTestSceneSupport.h"
#include "devtools/test-scenes/TEST_StatelessMachine.h"
#include "engine/input/KeyCode.h"

namespace fox::content {
namespace {

using devtools::TEST_StatelessMachine;
using engine::KeyCode;
using engine::LogType;

// Points a lone defender adds in a tick. The gain follows the machine's Eq curve and is not a
// multiple of this: a tick with two defenders adds 1.7788, not 2.9372.
constexpr float kOneDefender = 1.4686f;

// The point ticks every frame (a tick under a second is the next frame), so one step is one tick.
class ControlPointMachineSceneTest : public testing::DevTestSceneTest {
protected:
    void Load(std::vector<std::uint8_t> teams = {0, 1}, std::int32_t tickMs = 500, double frame = 0.1) {
        // A name a load, as a name is registered once.
        LoadTestScene(
            "StatelessMachine" + std::to_string(++loads_), BuildStatelessMachineTestScene,
            [teams, tickMs] {
                // Runs after the builder and before the first frame, so the machine starts with
                // these values. The registration keeps the lambda, which therefore holds copies of
                // the arguments.
                auto* test = Find<TEST_StatelessMachine>();
                test->Teams = teams;
                test->TickMs = tickMs;
            },
            frame);
        test_ = Find<TEST_StatelessMachine>();
        ASSERT_NE(test_, nullptr);
        // Drops what the load frame logged, as the tests compare whole lists of lines.
        log().Clear();
    }
    float Points() const { return test_->ControlPoint()->CurrentCapturePoints; }
    std::int32_t CoolDown() const { return test_->ControlPoint()->CoolDawnPoints; }
    // A team-0 defender on a neutral point until it is captured: the ticks it took.
    int CaptureByTeam0() {
        PressFor({KeyCode::Alpha1});
        // PressFor has already run the first tick. Ten ticks give 14.686 points, eleven give
        // 16.1546 and the twelfth captures, so the result is 12. The limit of 30 ends the loop if
        // the capture does not come.
        int ticks = 1;
        while (test_->CurrentState != "Captured by team: 0" && ticks < 30) {
            step().Step();
            ++ticks;
        }
        return ticks;
    }
    std::vector<std::string> Lines() { return log().Lines(); }

    // Belongs to the scene loaded last, so a pointer kept from before another Load must not be
    // used.
    TEST_StatelessMachine* test_ = nullptr;
    int loads_ = 0;
};

TEST_F(ControlPointMachineSceneTest, TheSceneHoldsThePointAtItsDefaults) {
    LoadTestScene("StatelessMachine", BuildStatelessMachineTestScene);
    auto* test = Find<TEST_StatelessMachine>();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->PointsPerTick, 1);
    EXPECT_EQ(test->CapturedPointsToFullCapture, 15);
    EXPECT_EQ(test->TickMs, 1000);
    EXPECT_EQ(test->CoolDawnPointsPerTick, 1);
    EXPECT_EQ(test->CoolDawnPointsMax, 3);
    EXPECT_EQ(test->Teams, (std::vector<std::uint8_t>{0, 1}));
    const float factors[] = {1.4686f, 1.7788f, 2.0102f, 2.2324f};
    for (int n = 1; n <= 4; ++n) EXPECT_NEAR(test->Eq.GetValue(static_cast<float>(n)), factors[n - 1], 1e-4f);
    EXPECT_EQ(test->ControlPoint()->ControlPointId, 0);
    EXPECT_EQ(test->StateMachine()->CurrentState()->ToString(), "NeutralState");
}

TEST_F(ControlPointMachineSceneTest, ATeam0DefenderOwnsThePointAtOnceAndCapturesItTheTickAfterFifteen) {
    Load();
    PressFor({KeyCode::Alpha1});
    EXPECT_EQ(test_->CurrentState, "Owned by team: 0");
    EXPECT_EQ(test_->PrevState, "NeutralState");
    EXPECT_NEAR(Points(), kOneDefender, 1e-4f);
    EXPECT_EQ(test_->Defenders.size(), 1u);
    // The owned state leaves the point's descriptor as the neutral entry never set it.
    EXPECT_EQ(test_->ControlPoint()->CurrentStateDescriptor, nullptr);
    // Ten more ticks make eleven: 11 x 1.4686 = 16.1546 is the first total to reach 15, and the
    // state has not changed yet.
    for (int tick = 2; tick <= 11; ++tick) step().Step();
    EXPECT_GE(Points(), 15.0f);
    EXPECT_EQ(test_->CurrentState, "Owned by team: 0");
    log().Clear();
    step().Step();
    EXPECT_EQ(test_->CurrentState, "Captured by team: 0");
    // Capture puts the total at 15, so the surplus above it is lost.
    EXPECT_NEAR(Points(), 15.0f, 1e-4f);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"<color=blue>OnOwnedToCapturedEnded</color>",
                                        "Award unit: 0 from team 0 for Capture initiate",
                                        "On Captured state enter!", "Process: Captured by team 0."}));
    EXPECT_EQ(log().Lines(LogType::Warning),
              (std::vector<std::string>{"Award unit: 0 from team 0 for Capture initiate"}));
    EXPECT_EQ(log().Lines(LogType::Error), (std::vector<std::string>{"On Captured state enter!"}));
    log().Clear();
    step().Step();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<b>Check CapturedToAttackedCondition</b>",
                                                 "Process: Captured by team 0."}));
}

TEST_F(ControlPointMachineSceneTest, TwoDefendersCaptureFasterAndTheSecondIsAwardedTheAssist) {
    Load();
    PressFor({KeyCode::Alpha1});
    // The key was let go after the first call, so this is a new press and adds a second defender.
    // The two ticks add 1.4686 and then 1.7788, 3.2474 in all.
    PressFor({KeyCode::Alpha1});
    EXPECT_EQ(test_->Defenders.size(), 2u);
    EXPECT_NEAR(Points(), kOneDefender + 1.7788f, 1e-4f);
    while (test_->CurrentState != "Captured by team: 0") step().Step();
    const auto warnings = log().Lines(LogType::Warning);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Award unit: 0 from team 0 for Capture initiate",
                                                  "Award unit: 0 from team 0 for Capture assist"}));
}

TEST_F(ControlPointMachineSceneTest, DefendersOfBothTeamsFreezeAnOwnedPointAndResetItsCoolDown) {
    Load();
    PressFor({KeyCode::Alpha1});
    PressFor({KeyCode::Q});
    // The press of Q ran the first empty tick, so this is the second and the cool down reads 2,
    // still below its maximum of 3.
    step().Step();
    EXPECT_EQ(CoolDown(), 2);
    EXPECT_NEAR(Points(), kOneDefender, 1e-4f);
    // Both keys go down in one frame, so the tick finds both teams on the point. Two separate
    // presses would give the first team a tick alone and change the points.
    PressFor({KeyCode::Alpha1, KeyCode::Alpha2});
    EXPECT_EQ(CoolDown(), 0);
    EXPECT_NEAR(Points(), kOneDefender, 1e-4f);
    step().Step();
    EXPECT_NEAR(Points(), kOneDefender, 1e-4f);
    EXPECT_EQ(test_->CurrentState, "Owned by team: 0");
}

TEST_F(ControlPointMachineSceneTest, AnEmptyOwnedPointWaitsItsCoolDownThenDriftsBackToNeutral) {
    Load();
    PressFor({KeyCode::Alpha1});
    PressFor({KeyCode::Alpha1});
    // One press takes both defenders off. Were one left, the points would go on rising and the
    // cool down would not count.
    PressFor({KeyCode::Q});
    const float taken = Points();
    step().StepFrames(2);
    EXPECT_EQ(CoolDown(), 3);
    EXPECT_NEAR(Points(), taken, 1e-4f);
    // With the cool down at its maximum of 3, the next empty tick takes a point away: 3.2474
    // becomes 2.2474.
    step().Step();
    EXPECT_NEAR(Points(), taken - 1.0f, 1e-4f);
    while (test_->CurrentState != "NeutralState" && Points() > -5.0f) step().Step();
    // The loop above also stops once the points fall to -5, so a transition that does not come
    // fails here instead of hanging the test.
    EXPECT_EQ(test_->CurrentState, "NeutralState");
    EXPECT_TRUE(log().Contains(LogType::Error, "On Neutral state entered!"));
}

TEST_F(ControlPointMachineSceneTest,
       AnAttackedPointLosesThenRecoversAfterItsCoolDownAndIsCapturedAboveFifteen) {
    Load();
    CaptureByTeam0();
    PressFor({KeyCode::Q});
    PressFor({KeyCode::Alpha2});
    EXPECT_EQ(test_->CurrentState, "Captured by team: 0. Attacked by 1.");
    EXPECT_NEAR(Points(), 15.0f - kOneDefender, 1e-4f);
    log().Clear();
    PressFor({KeyCode::W});
    EXPECT_EQ(CoolDown(), 1);
    step().StepFrames(2);
    EXPECT_EQ(CoolDown(), 3);
    EXPECT_NEAR(Points(), 15.0f - kOneDefender, 1e-4f);
    // The cool down is full, so points return one a tick: 13.5314, 14.5314, then 15.5314. The last
    // is above 15, yet the state changes on the tick after it, as with a first capture.
    step().Step();
    EXPECT_NEAR(Points(), 16.0f - kOneDefender, 1e-4f);
    step().Step();
    EXPECT_NEAR(Points(), 17.0f - kOneDefender, 1e-4f);
    EXPECT_EQ(test_->CurrentState, "Captured by team: 0. Attacked by 1.");
    log().Clear();
    step().Step();
    EXPECT_EQ(test_->CurrentState, "Captured by team: 0");
    EXPECT_NEAR(Points(), 15.0f, 1e-4f);
    // Nobody stands on it, so the header has no award line.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"<b>Check AttackedToNeutralCondition</b>",
                                        "<b>Check AttackedBackToCapturedCondition</b>",
                                        "<color=blue>OnAttackedToCapturedTransactionEnded</color>",
                                        "On Captured state enter!", "Process: Captured by team 0."}));
}

TEST_F(ControlPointMachineSceneTest,
       AnAttackerThatEmptiesThePointMakesItNeutralAndIsAwardedTheNeutralInitiate) {
    Load();
    CaptureByTeam0();
    PressFor({KeyCode::Q});
    PressFor({KeyCode::Alpha2});
    while (test_->CurrentState != "NeutralState" && Points() > -5.0f) step().Step();
    EXPECT_EQ(test_->CurrentState, "NeutralState");
    // Eleven attacking ticks take 16.1546 from 15, so an exact zero shows that the overshoot below
    // zero is not kept.
    EXPECT_EQ(Points(), 0.0f);
    EXPECT_TRUE(log().Contains("<color=blue>OnAttackedToNeutralTransactionEnded</color>"));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Award unit: 0 from team 1 for Neutral Initiate"));
    // The attacker still stands there: the next tick it owns the point.
    step().Step();
    EXPECT_EQ(test_->CurrentState, "Owned by team: 1");
}

TEST_F(ControlPointMachineSceneTest, WithOneTeamACapturedPointIsNeverAttacked) {
    Load({0});
    CaptureByTeam0();
    PressFor({KeyCode::Q});
    PressFor({KeyCode::Alpha2});
    step().StepFrames(5);
    EXPECT_EQ(test_->CurrentState, "Captured by team: 0");
    // The log was last cleared in Load, so this covers the capture as well as the ticks after team
    // 1's key.
    EXPECT_FALSE(log().Contains("<b>Check CapturedToAttackedCondition</b>"));
}

TEST_F(ControlPointMachineSceneTest, TheTickWaitsWholeSecondsOfItsMilliseconds) {
    struct Case {
        std::int32_t tickMs;
        int ticksInTwoSeconds;
    };
    // Frames of a quarter second: below 1000 ms every frame ticks, 1000 and 1999 once a second.
    for (const Case& c : {Case{500, 8}, Case{999, 8}, Case{1000, 2}, Case{1999, 2}}) {
        SCOPED_TRACE(c.tickMs);
        Load({0, 1}, c.tickMs, 0.25);
        step().StepFrames(8, 0.25);
        const auto lines = Lines();
        // An empty neutral point writes this line once a tick, so counting it counts ticks. Eight
        // frames of 0.25 s make two seconds: 999 / 1000 is 0 whole seconds and ticks eight times,
        // 1999 / 1000 is 1 and ticks twice.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Process: Do nothing."), c.ticksInTwoSeconds);
    }
}

}  // namespace
}  // namespace fox::content
