/*
 * Tests how virtual cameras place the view and how one of them is chosen. Most tests build shots
 * in the fixture's engine, step frames by hand and read the transform of one real camera: after
 * LateUpdate the updater runs the brain, which picks a candidate and applies its position and lens
 * to the camera. A state-driven camera stands in between and picks among its child shots by the
 * state of an animator. The follow and aim test needs no brain and asks the shot for its state
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraUpdater.h"
#include "engine/render/Camera.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

// Compares within a tolerance, since positions and directions that went through a rotation carry
// rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCamera* Shot(const char* name, int priority, Transform* parent = nullptr) {
        auto* camera = GameObject::Create(name, parent)->AddComponent<VirtualCamera>();
        camera->Priority = priority;
        return camera;
    }
    // A real camera with its brain run once a frame after LateUpdate.
    VirtualCameraBrain* Brain() {
        // The camera and the brain share one object. camera_ is null until this has run, so a test
        // has to call it, or TwoStateRig, before reading the view.
        auto* object = GameObject::Create("Main");
        camera_ = object->AddComponent<Camera>();
        auto* brain = object->AddComponent<VirtualCameraBrain>();
        // The updater drives the brain it is given here; adding the brain alone would not show a
        // shot.
        object->AddComponent<VirtualCameraUpdater>()->_Brain = Ref<VirtualCameraBrain>(brain);
        return brain;
    }
    // A brain and a state-driven camera over an animator whose trigger "ToB" goes from state A to B,
    // with child shots "A" at x 0 and "B" at x `bX`.
    struct DrivenRig {
        Animator* animator = nullptr;
        StateDrivenCamera* driven = nullptr;
        VirtualCamera* a = nullptr;
        VirtualCamera* b = nullptr;
    };
    // Calls Brain() itself, so tests using the rig must not do so again. bPriority lets a test
    // give B a priority that would win if the brain saw it.
    DrivenRig TwoStateRig(int bPriority, float bX) {
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters.push_back({"ToB", AnimatorControllerParameterType::Trigger});
        // The layer starts in state A, and its sole transition, added next, leads from A to B.
        // There is no way back, so the animator stays in B once triggered.
        AnimatorControllerLayer layer{"Base", 1, false, {{"A"}, {"B"}}, "A", {}};
        layer.transitions = {{"A", "B", {{AnimatorConditionMode::If, "ToB"}}}};
        controller->layers = {layer};
        Brain();
        DrivenRig rig;
        auto* object = GameObject::Create("Rig");
        rig.animator = object->AddComponent<Animator>();
        rig.animator->set_runtimeAnimatorController(controller);
        rig.driven = object->AddComponent<StateDrivenCamera>();
        rig.driven->AnimatedTarget = Ref<Animator>(rig.animator);
        // The shots are children of the object that carries the state-driven camera, which puts
        // them under its control.
        rig.a = Shot("A", 10, object->transform());
        rig.b = Shot("B", bPriority, object->transform());
        rig.a->transform()->set_position({0, 0, 0});
        rig.b->transform()->set_position({bX, 0, 0});
        // Ties the animator's states to the shots by state name; the names of the shot objects
        // merely happen to be the same.
        rig.driven->Instructions = {{"A", Ref<VirtualCamera>(rig.a)}, {"B", Ref<VirtualCamera>(rig.b)}};
        return rig;
    }
    Camera* camera_ = nullptr;
};

TEST_F(VirtualCameraTest, TheTransposerFollowsInTheTargetsFrameAndTheComposerPutsTheTargetOnItsScreenPoint) {
    auto* target = GameObject::Create("Target")->transform();
    target->set_position({1, 0, 0});
    target->set_rotation(Quaternion::Euler(0, 90, 0));
    auto* shot = Shot("Shot", 10);
    shot->SetFollow(target);
    // The offset is in the target's frame. A turn of 90 degrees about y takes +z to +x, so (0, 2,
    // -4) becomes (-4, 2, 0), and added to the target at (1, 0, 0) it gives (-3, 2, 0).
    shot->AddTransposer().FollowOffset = {0, 2, -4};
    shot->Lens.FieldOfView = 50;
    const CameraState state = shot->UpdateCameraState();
    ExpectNear(state.Position, {-3, 2, 0});  // 4 behind a target turned to +x
    // The computed state is also written to the shot's own transform.
    ExpectNear(shot->transform()->position(), state.Position);

    auto* look = GameObject::Create("Look")->transform();
    // Straight ahead of the shot at (-3, 2, 0) along z, so without a composer the view direction
    // is exactly (0, 0, 1).
    look->set_position({-3, 2, 10});
    shot->SetLookAt(look);
    ExpectNear(shot->UpdateCameraState().Rotation * Vector3::forward, {0, 0, 1});
    // Shown right of the centre, the target turns the view to its left (and the other way up).
    shot->AddComposer().ScreenX = 0.75f;
    const Vector3 forward = shot->UpdateCameraState().Rotation * Vector3::forward;
    EXPECT_LT(forward.x, -0.1f);
    // Back to the centre, so that the next check sees the effect of ScreenY alone. Above 0.5 it
    // tilts the view down, which lifts the target in the picture.
    shot->GetComposer()->ScreenX = 0.5f;
    shot->GetComposer()->ScreenY = 0.75f;
    EXPECT_LT((shot->UpdateCameraState().Rotation * Vector3::forward).y, -0.1f);
}

TEST_F(VirtualCameraTest, TheBrainShowsTheHighestPriorityAndBetweenEqualsTheOneEnabledLast) {
    Brain();
    auto* low = Shot("Low", 5);
    auto* a = Shot("A", 10);
    auto* b = Shot("B", 10);
    low->transform()->set_position({1, 0, 0});
    a->transform()->set_position({2, 0, 0});
    b->transform()->set_position({3, 0, 0});
    b->Lens.FieldOfView = 33;
    // A and B tie at 10 and B was enabled last, so x is 3. The x positions 1, 2 and 3 tell which
    // shot is shown.
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 3);
    EXPECT_EQ(camera_->fieldOfView(), 33);
    b->gameObject()->SetActive(false);
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 2);
    // Activating B again makes it the latest, so A has to be switched off and on to win the tie
    // back.
    b->gameObject()->SetActive(true);
    a->set_enabled(false);
    a->set_enabled(true);  // enabled last now
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 2);
    // With A down to 1 and B disabled, Low wins with its priority of 5.
    a->Priority = 1;
    b->set_enabled(false);
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 1);
}

TEST_F(VirtualCameraTest, TheUpdaterRunsAfterLateUpdateSoTheShotSeesTargetsMovedThatFrame) {
    Brain();
    auto* target = GameObject::Create("Target");
    auto* mover = target->AddComponent<Recorder>();
    // Moves the target by 1 in LateUpdate, so it stands at 2 after two frames. A brain run before
    // LateUpdate would still have seen it at 1.
    mover->onLateUpdate = [](Recorder& r) {
        r.transform()->set_position(r.transform()->position() + Vector3(1, 0, 0));
    };
    auto* shot = Shot("Shot", 10);
    shot->SetFollow(target->transform());
    step().Step(0.02);
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, target->transform()->position().x);
    EXPECT_EQ(camera_->transform()->position().x, 2);
}

TEST_F(VirtualCameraTest, AStateDrivenCameraShowsTheChildOfItsAnimatorsStateAndHidesItsChildrenFromTheBrain) {
    auto [animator, driven, a, b] = TwoStateRig(99, 2);
    // Moves A off the origin, so that x 1 means A, x 2 means B, and 0 would mean that no shot was
    // applied.
    a->transform()->set_position({1, 0, 0});
    EXPECT_FALSE(b->IsCandidate());  // managed: its priority does not count
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 1);
    animator->SetTrigger("ToB");
    // Two frames are stepped, so that the trigger is taken and the new state has reached the
    // camera before the check.
    step().Step(0.02);
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 2);
    // The animator is still in state B, so the return to A comes from the disabled shot and not
    // from a change of state.
    b->set_enabled(false);  // a disabled child is passed over for the first enabled one
    step().Step(0.02);
    EXPECT_EQ(camera_->transform()->position().x, 1);
}

TEST_F(VirtualCameraTest, AStateDrivenCameraWithABlendTimeBlendsBetweenChildrenForThatTime) {
    auto [animator, driven, a, b] = TwoStateRig(10, 10);
    // In seconds: at 0.125 per frame the blend takes four frames. That step is exact in binary, so
    // rounding can't shift the count by a frame.
    driven->DefaultBlend = 0.5f;
    step().Step(0.1);
    EXPECT_FALSE(driven->IsBlending());  // the first shot is no switch
    EXPECT_EQ(camera_->transform()->position().x, 0);
    animator->SetTrigger("ToB");
    int blendingFrames = 0;
    float last = 0;
    // Ten frames are 1.25 s, enough for the trigger, the whole blend and some frames at rest on B.
    // In between x may stand still but must not go back.
    for (int i = 0; i < 10; ++i) {
        step().Step(0.125);
        const float x = camera_->transform()->position().x;
        EXPECT_GE(x, last);
        last = x;
        if (driven->IsBlending()) ++blendingFrames;
    }
    EXPECT_EQ(blendingFrames, 4);  // the switch's frame and three more of 0.125 s
    EXPECT_FALSE(driven->IsBlending());
    EXPECT_FLOAT_EQ(camera_->transform()->position().x, 10);
}

TEST_F(VirtualCameraTest, CamerasOfAnotherEngineAreNotCandidates) {
    auto* mine = Shot("Mine", 10);
    {
        Engine::Options options;
        options.consoleToSpdlog = false;
        options.clock = std::make_shared<ManualClock>();
        // A new engine becomes the current one, so the object below is created in it although
        // Create is not told which engine to use.
        Engine other(options);
        auto* theirs = GameObject::Create("Theirs")->AddComponent<VirtualCamera>();
        (void)theirs;
        // One under either engine, never the sum of two. The check on front() below shows that the
        // one is the camera of the current engine.
        EXPECT_EQ(VirtualCamera::Candidates().size(), 1u);
        engine().MakeCurrent();
        ASSERT_EQ(VirtualCamera::Candidates().size(), 1u);
        EXPECT_EQ(VirtualCamera::Candidates().front(), mine);
        // Makes the inner engine current again for its own destruction at the end of the block;
        // the fixture's engine is restored right after it.
        other.MakeCurrent();
    }
    engine().MakeCurrent();
    EXPECT_EQ(VirtualCamera::Candidates().size(), 1u);
}

}  // namespace
}  // namespace fox::engine::testing
