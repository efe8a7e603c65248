/*
 * Checks the named enter, update and exit callbacks of ActionBehaviour, and the weights and
 * rotation of the IK views. The callbacks append to a local list, so one comparison proves both
 * which of them ran and in what order. Where an exit callback throws, a ScopedCaptureLog collects
 * the warning for the test to read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/ScopedCaptureLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/animator-states/ActionBehaviour.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/tests/UiTest.h"

namespace fox::ui {
namespace {

class ActionBehaviourTest : public testing::UiTest {};

TEST_F(ActionBehaviourTest, CallbacksReplaceByNameAndAThrowingExitEndsItsPass) {
    core::ScopedCaptureLog log;
    // With nothing registered, all three passes must simply do nothing.
    ActionBehaviour empty;
    empty.OnStateEnter();
    empty.OnStateUpdate({});
    empty.OnStateExit();

    AimActionBehaviour behaviour;
    std::vector<std::string> ran;
    behaviour.SetEnterEventAction("a", [&ran] { ran.push_back("enter a"); });
    behaviour.SetEnterEventAction("a", [&ran] { ran.push_back("enter a2"); });  // replaces
    behaviour.SetUpdateEventAction("u", [&ran](const engine::AnimatorStateInfo& info) {
        // A normalizedTime of 0.5 becomes `update 5`, which shows that the info reaches the
        // callback and keeps float formatting out of the expected text.
        ran.push_back("update " + std::to_string(static_cast<int>(info.normalizedTime * 10)));
    });
    behaviour.SetExitEventAction("a", [] { throw std::runtime_error("broken"); });
    behaviour.SetExitEventAction("b", [&ran] { ran.push_back("exit b"); });
    behaviour.OnStateEnter();
    engine::AnimatorStateInfo info;
    info.normalizedTime = 0.5f;
    behaviour.OnStateUpdate(info);
    behaviour.OnStateExit();
    // There is one enter entry because the second `a` replaced the first. `exit b` is missing
    // because `a`, registered before it, threw and ended the pass.
    EXPECT_EQ(ran, (std::vector<std::string>{"enter a2", "update 5"}));
    ASSERT_EQ(log->Count(engine::LogType::Warning), 1u);
    // The warning carries the derived class's name and the exception's own message.
    EXPECT_EQ(log->Lines(engine::LogType::Warning)[0],
              "Got exception in AimActionBehaviour because of: broken");

    // A cleared callback keeps its name; set again, it runs.
    behaviour.ClearExitAction("a");
    // Clearing an unknown name must not register it, as the check below shows.
    behaviour.ClearEnterAction("missing");
    EXPECT_TRUE(behaviour.HasExitAction("a"));
    EXPECT_FALSE(behaviour.HasEnterAction("missing"));
    ran.clear();
    behaviour.OnStateExit();
    EXPECT_EQ(ran, (std::vector<std::string>{"exit b"}));
    behaviour.SetExitEventAction("a", [&ran] { ran.push_back("exit a"); });
    ran.clear();
    behaviour.OnStateExit();
    // `a` still runs before `b`: clearing kept its place, whereas removing and adding it again
    // would have put it last.
    EXPECT_EQ(ran, (std::vector<std::string>{"exit a", "exit b"}));
}

// A pass runs the callbacks there were when it began, also when one of them replaces itself and a
// later one, registers a new name or runs a pass of the same behaviour within this one.
TEST_F(ActionBehaviourTest, APassRunsTheCallbacksItBeganWith) {
    ActionBehaviour behaviour;
    std::vector<std::string> ran;
    int depth = 0;
    behaviour.SetEnterEventAction("a", [&] {
        ran.push_back("a");
        // Stops endless recursion should the nested pass below run this callback again instead of
        // its replacement.
        if (depth++ > 0) return;
        behaviour.SetEnterEventAction("a", [&ran] { ran.push_back("a2"); });
        behaviour.SetEnterEventAction("b", [&ran] { ran.push_back("b2"); });
        behaviour.SetEnterEventAction("c", [&ran] { ran.push_back("c"); });
        behaviour.OnStateEnter();
    });
    behaviour.SetEnterEventAction("b", [&ran] { ran.push_back("b"); });
    behaviour.OnStateEnter();
    // The outer pass runs the old `a`, which changes the set and starts the nested pass; that one
    // gives a2, b2 and c. Back in the outer pass, the `b` it began with runs instead of b2, and
    // `c` is not part of it.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2", "b2", "c", "b"}));
    ran.clear();
    behaviour.OnStateEnter();
    // A new pass sees just the replacements, with `c` last because its name was registered last.
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b2", "c"}));
}

TEST_F(ActionBehaviourTest, CallbacksRunInRegistrationOrderAndAnythingThrownOnExitIsCaught) {
    core::ScopedCaptureLog log;
    ActionBehaviour behaviour;
    std::vector<std::string> ran;
    // Registered z, m, a: run z, m, a; a replaced name keeps its first place.
    for (const char* name : {"z", "m", "a"}) {
        // `name` is captured by value, since the loop variable is gone when the callbacks run; the
        // literal it points to lives on.
        behaviour.SetEnterEventAction(name, [&ran, name] { ran.push_back(name); });
        behaviour.SetUpdateEventAction(
            name, [&ran, name](const engine::AnimatorStateInfo&) { ran.push_back(std::string("u") + name); });
    }
    behaviour.SetEnterEventAction("z", [&ran] { ran.push_back("z2"); });
    behaviour.OnStateEnter();
    behaviour.OnStateUpdate({});
    // Replacing the enter callback `z` leaves the update callback of that name alone, so `uz`
    // still runs.
    EXPECT_EQ(ran, (std::vector<std::string>{"z2", "m", "a", "uz", "um", "ua"}));

    ran.clear();
    behaviour.SetExitEventAction("first", [&ran] { ran.push_back("first"); });
    // An int is not a std::exception and has no message to quote, so the warning must carry a
    // fixed text. The pass ends here as well, which keeps `last` from running.
    behaviour.SetExitEventAction("throws", [] { throw 42; });
    behaviour.SetExitEventAction("last", [&ran] { ran.push_back("last"); });
    behaviour.OnStateExit();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    ASSERT_EQ(log->Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(log->Lines(engine::LogType::Warning)[0],
              "Got exception in ActionBehaviour because of: Unknown exception");
}

TEST_F(ActionBehaviourTest, IKViewsStartAtFullWeightAndGoalsTurnByTheirOffset) {
    auto* object = engine::GameObject::Create("Hand");
    auto* goal = object->AddComponent<IKGoalView>();
    auto* hint = object->AddComponent<IKHintView>();
    auto* view = object->AddComponent<IKView>();
    for (const IKView* v : std::vector<const IKView*>{goal, hint, view}) {
        EXPECT_FLOAT_EQ(v->PositionWeight, 1.0f);
        EXPECT_FLOAT_EQ(v->RotationWeight, 1.0f);
    }
    object->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    goal->_RotationOffset = {30, 0, 0};
    // The offset is set but _UseOffset is still off, so this must be the object's own rotation.
    const auto plain = goal->GetRotation();
    // With the offset as the right-hand factor, the 30 degrees turn about the object's own x axis
    // after its 90 degree yaw; the reverse order would give another rotation.
    const auto turned = engine::Quaternion::Euler(0, 90, 0) * engine::Quaternion::Euler(30, 0, 0);
    // Compared by angle, not by components, because a quaternion and its negative stand for the
    // same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(plain, engine::Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
    goal->_UseOffset = true;
    EXPECT_NEAR(engine::Quaternion::Angle(goal->GetRotation(), turned), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace fox::ui
