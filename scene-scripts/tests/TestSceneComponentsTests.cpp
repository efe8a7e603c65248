/*
 * Checks small components from test scenes, each driven by stepping the engine and reading the
 * objects afterwards. They cover a camera that switches itself off by real time, a swing around a
 * starting point, a velocity display, wheels with particles under a held key, and a marker that
 * takes its parent's rectangle. Their first step matters, because the components set themselves up
 * in it: particles are stopped and the marker begins looking for a usable size. The time scale is
 * shared state and is restored after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/CoreEngineTest.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "scene-scripts/test-scenes/DisplayRbVelocity.h"
#include "scene-scripts/test-scenes/HackCamera.h"
#include "scene-scripts/test-scenes/TestMarker.h"
#include "scene-scripts/test-scenes/WheelsRotate.h"
#include "scene-scripts/test-scenes/move.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;

class TestSceneComponentsTest : public core::testing::CoreEngineTest {
protected:
    // The time scale is static and one test sets it to zero. Resetting it here also works after a
    // failed assertion, and keeps later tests from running with time stopped.
    ~TestSceneComponentsTest() override { engine::Time::set_timeScale(1.0f); }
};

TEST_F(TestSceneComponentsTest, AHackCameraSwitchesItselfOffAfterThirtyRealSecondsEvenWhenPaused) {
    // With the scale at zero, scaled time stands still, so a timer that counted it would not run
    // out.
    engine::Time::set_timeScale(0.0f);
    auto* go = GameObject::Create("Hack");
    auto* camera = go->AddComponent<HackCamera>();
    EXPECT_TRUE(go->activeSelf());
    // 29.9 s stays just short of the thirty; the further 0.2 s below brings it to 30.1.
    step().RunFor(29.9);
    EXPECT_TRUE(go->activeSelf());
    step().RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(camera->HasPendingCall());

    // Destroyed early: nothing is left to run.
    auto* early = GameObject::Create("Early")->AddComponent<HackCamera>();
    ASSERT_TRUE(early->HasPendingCall());
    // Destroys the component and not its object, so the pending call has to go with the component
    // itself.
    engine::Object::DestroyImmediate(early);
    step().RunFor(31);  // a pending call would reach the destroyed object
}

TEST_F(TestSceneComponentsTest, MoveSwingsAlongZAroundWhereItStarted) {
    auto* go = GameObject::Create("Swing");
    // Placed before the component is added, because the swing is centred on where the object
    // starts.
    go->transform()->set_position({1, 2, 3});
    go->AddComponent<move>();
    step().Step(0.5);
    step().Step(0.5);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2.0f);
    // Uses the component's own clock, so the check does not depend on how frame time adds up. The
    // height of the swing is 5, which keeps z between -2 and 8.
    EXPECT_NEAR(go->transform()->position().z, 3.0f + 5.0f * std::sin(go->GetComponent<move>()->Time()),
                1e-4f);
    // At time zero the sine is zero and z would match without any movement, so the clock must have
    // advanced.
    EXPECT_GT(go->GetComponent<move>()->Time(), 0.0f);
}

TEST_F(TestSceneComponentsTest, TheVelocityIsCopiedEveryFrame) {
    auto* go = GameObject::Create("Body");
    auto* body = go->AddComponent<engine::Rigidbody>();
    auto* display = go->AddComponent<DisplayRbVelocity>();
    body->set_velocity({1, 2, 3});
    step().Step();
    // Rules out that the comparison below passes with two zero vectors.
    EXPECT_NE(display->Velocity, engine::Vector3::zero);
    // Compared with the body after the step and not with (1, 2, 3), since physics may change the
    // velocity during it.
    EXPECT_EQ(display->Velocity, body->velocity());
}

TEST_F(TestSceneComponentsTest, WheelsTurnAndParticlesRunWhileSpaceIsHeld) {
    auto* rig = GameObject::Create("Vehicle");
    auto* wheel = GameObject::Create("Wheel", rig->transform());
    auto* particles = GameObject::Create("Dust", rig->transform())->AddComponent<engine::ParticleSystem>();
    auto* wheels = rig->AddComponent<WheelsRotate>();
    wheels->Wheel = engine::Ref<GameObject>(wheel);
    wheels->particles = engine::Ref<engine::ParticleSystem>(particles);
    wheels->RotPower = 90;
    // A frame with no key down, in which the component's start stops the particles.
    step().Step(0.25);
    EXPECT_FALSE(particles->isPlaying()) << "stopped at its start";
    auto& in = engine::InputState::Of(engine());
    in.PressKey(engine::KeyCode::Space);
    step().Step(0.25);
    EXPECT_TRUE(particles->isPlaying());
    step().Step(0.25);
    in.ReleaseKey(engine::KeyCode::Space);
    step().Step(0.25);
    EXPECT_FALSE(particles->isPlaying());
    // Two held frames of 0.25 s at 90 degrees per second make 45 degrees; the frame after the
    // release must add nothing.
    EXPECT_LT(engine::Quaternion::Angle(wheel->transform()->localRotation(),
                                        engine::Quaternion::AngleAxis(45, {1, 0, 0})),
              0.01f);
}

TEST_F(TestSceneComponentsTest, TheMarkerKeepsTheFirstNonEmptyParentRectangle) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->set_tag("MainCamera");
    camera->transform()->set_position({0, 0, -10});
    auto* canvas = GameObject::Create("Canvas");
    auto* parent = canvas->AddComponent<engine::RectTransform>();
    // Starts empty, so the first step finds nothing worth keeping. The width of 200 is then taken,
    // and 400 comes too late.
    parent->set_sizeDelta({0, 0});
    auto* marker = GameObject::Create("Marker", canvas->transform())->AddComponent<TestMarker>();
    step().Step();
    EXPECT_EQ(marker->TakenParentRect().width, 0.0f) << "an empty rectangle is looked at again";
    parent->set_sizeDelta({200, 100});
    step().Step();
    EXPECT_FLOAT_EQ(marker->TakenParentRect().width, 200.0f);
    parent->set_sizeDelta({400, 300});
    step().Step();
    EXPECT_FLOAT_EQ(marker->TakenParentRect().width, 200.0f) << "later sizes are not followed";
    // The origin straight ahead of the camera sits at the viewport's middle.
    EXPECT_NEAR(marker->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(marker->transform()->position().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace fox::scenescripts
