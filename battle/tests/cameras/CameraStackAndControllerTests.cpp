/*
 * Checks who owns the picture: the stack keeps its top camera and audio listener on and hands over
 * on push and remove, and the scene camera controller finds the rig's views by type and fires its
 * animator triggers. The stack tests work on bare cameras and on nodes that join the stack at
 * start and leave it when destroyed. The controller tests run against the full scene rig, with
 * frames stepped after a trigger so the animator can change state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/cameras/CameraStack.h"
#include "battle/cameras/SceneCameraController.h"
#include "battle/tests/cameras/CameraTestSupport.h"
#include "engine/audio/AudioListener.h"

namespace fox::battle::cameras::testing {
namespace {

class CameraStackTest : public core::testing::CoreEngineTest {
protected:
    // The listener is added along with the camera because the stack switches both, and On reads
    // both.
    engine::Camera* Make(const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->AddComponent<engine::AudioListener>();
        return object->AddComponent<engine::Camera>();
    }
    // True when both parts are on. A false result can mean that just one of them is off, so a test
    // that cares about the camera alone asks it directly.
    static bool On(engine::Camera* c) {
        return c->enabled() && c->GetComponent<engine::AudioListener>()->enabled();
    }
    CameraStack stack_;
};

TEST_F(CameraStackTest, ExactlyTheTopCameraIsOnAndAPushedStackedCameraMovesToTheTop) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    std::vector<std::string> changes;
    // Set before the first push so that the opening "A+" is recorded as well.
    stack_.OnCameraChanged = [&](engine::Camera* camera, bool on) {
        changes.push_back(camera->name() + (on ? "+" : "-"));
    };
    stack_.Push(a);
    stack_.Push(b);
    stack_.Push(c);
    // A is lifted out of the bottom place, not stacked twice: A, B, C becomes B, C, A and the size
    // stays 3.
    stack_.Push(a);
    EXPECT_EQ(stack_.TopCamera(), a);
    EXPECT_TRUE(On(a));
    EXPECT_FALSE(On(b));
    EXPECT_FALSE(On(c));
    ASSERT_EQ(stack_.Cameras.size(), 3u);
    EXPECT_EQ(stack_.Cameras[0].get(), b);
    // The old top goes off before the new one comes on, so two cameras are not on together during
    // a switch.
    EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-", "B+", "B-", "C+", "C-", "A+"}));
}

TEST_F(CameraStackTest, RemovingTheOnlyCameraKeepsItAndRemovingOneBelowTheTopSwitchesNothing) {
    auto* a = Make("A");
    stack_.Push(a);
    // The last camera refuses to go, since removing it would leave nothing to show the scene. It
    // also stays on.
    stack_.RemoveCamera(a);
    EXPECT_EQ(stack_.TopCamera(), a);
    EXPECT_TRUE(On(a));

    auto* b = Make("B");
    auto* c = Make("C");
    stack_.Push(b);
    stack_.Push(c);
    b->set_enabled(true);  // a camera below the top that someone switched on stays as it is
    stack_.RemoveCamera(b);
    EXPECT_EQ(stack_.Cameras.size(), 2u);
    EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(On(c));
    stack_.RemoveCamera(c);  // the top: the one below comes on
    EXPECT_TRUE(On(a));
    EXPECT_FALSE(c->enabled());
}

TEST_F(CameraStackTest, PushingNothingIsLoggedAndChangesNothing) {
    auto* a = Make("A");
    stack_.Push(a);
    // A null camera must not become the top, so the push is refused with a log line and A keeps
    // the picture.
    stack_.Push(nullptr);
    EXPECT_EQ(stack_.Cameras.size(), 1u);
    EXPECT_TRUE(On(a));
    EXPECT_TRUE(log().Contains("Can't push null to camera stack"));
}

TEST_F(CameraStackTest, ANodePushesItsCameraOnStartOrSwitchesItOffAndLeavesTheStackWhenDestroyed) {
    auto stack = std::make_shared<CameraStack>();
    // Builds a camera with its node and fills the node's fields by hand. They must be set before
    // OnInitDone, which reads them to push the camera or switch it off.
    auto node = [&](const char* name, bool activate) {
        auto* object = engine::GameObject::Create(name);
        object->AddComponent<engine::AudioListener>();
        auto* camera = object->AddComponent<engine::Camera>();
        auto* n = object->AddComponent<CameraStackNode>();
        n->_stack = stack;
        n->_activateOnStart = activate;
        n->OnInitDone();
        return camera;
    };
    auto* base = node("Base", true);
    auto* idle = node("Idle", false);
    auto* top = node("Top", true);
    EXPECT_FALSE(On(idle));
    EXPECT_EQ(stack->TopCamera(), top);
    // Destroyed immediately so that the node has left the stack by the next line. The camera below
    // takes over, and that is Base: Idle was switched off at start and did not join the stack.
    engine::Object::DestroyImmediate(top->gameObject());
    EXPECT_EQ(stack->TopCamera(), base);
    EXPECT_TRUE(On(base));
}

class SceneCameraControllerTest : public CameraServicesTest {
protected:
    // The rig must stay declared above the controller, whose initialiser takes a reference to it.
    SceneRig rig_;
    SceneCameraController controller_{engine::Ref<SceneCameraMonoData>(rig_.rig),
                                      std::make_shared<SceneCameraSettings>()};
};

TEST_F(SceneCameraControllerTest, ViewsAreFoundByTheirExactTypeOnly) {
    auto* target = engine::GameObject::Create("Target")->transform();
    controller_.SetCameraTarget<FpsCameraView>(target);
    EXPECT_EQ(rig_.fps->VirtualCamera()->Follow(), target);
    EXPECT_EQ(rig_.fps->VirtualCamera()->LookAt(), target);
    // The rig holds one view of each type used here, so a match can be told by comparing pointers.
    EXPECT_EQ(controller_.GetCamera<ScriptedCameraView>(), rig_.scripted->VirtualCamera());
    EXPECT_EQ(controller_.GetCameraTransform<FreeLookCameraView>(), rig_.freeLook->transform());
    // Every holder derives from the base, yet the base names none of them.
    EXPECT_EQ(controller_.GetCamera<VirtualCameraHolderView>(), nullptr);
    EXPECT_EQ(controller_.GetCameraTransform<VirtualCameraHolderView>(), nullptr);
    controller_.SetComposerScreenY<ScriptedCameraView>(0.3f);
    EXPECT_FLOAT_EQ(rig_.scripted->VirtualCamera()->GetComposer()->ScreenY, 0.3f);
    controller_.SetComposerScreenY<FpsCameraView>(0.3f);  // no composer: nothing
}

TEST_F(SceneCameraControllerTest, TriggersMapToTheRigsAnimatorNamesInOrder) {
    // The list is compared in order, so a trigger type added or moved in the controller has to be
    // matched here and in the rig's animator parameters.
    EXPECT_EQ(controller_.TriggerNames(),
              (std::vector<std::string>{"ToSteady", "ToScripted", "ToEnemyFollow", "ToTransition", "ToFps",
                                        "ToStart", "ToRespawn"}));
    controller_.SetTrigger<ToScriptedTrigger>();
    // The trigger just marks a parameter; the frames let the animator take the transition.
    // Scripted to Fps works the same way below, from a state other than the start.
    step().StepFrames(2, 0.02);
    EXPECT_EQ(std::string(rig_.animator->GetCurrentAnimatorStateInfo(0).name), "Scripted");
    controller_.SetTrigger<ToFpsTrigger>();
    step().StepFrames(2, 0.02);
    EXPECT_EQ(std::string(rig_.animator->GetCurrentAnimatorStateInfo(0).name), "Fps");
}

TEST_F(SceneCameraControllerTest, ReplacingACameraSwapsTheFirstOfItsExactType) {
    auto* other = rig_.Child<FpsCameraView>("OtherFps");
    // Child has already added the new view to the rig's list. Taking it off again leaves one first
    // person view there, so finding the new one later proves that it was swapped in.
    rig_.rig->ChildCameras.pop_back();
    controller_.ReplaceCamera<FpsCameraView>(other);
    EXPECT_EQ(controller_.GetCamera<FpsCameraView>(), other->VirtualCamera());
}

}  // namespace
}  // namespace fox::battle::cameras::testing
