/*
 * Drives the orbit camera frame by frame with a scripted pointer and checks where the camera ends
 * up. The fixture places the camera at (0, 2, -10), points it at a car that is never moved, and
 * lets the component read the pointer from a fixture field, so a test changes that field and then
 * steps a frame. The tests cover dragging, the rule for reaching a pose, and the glide to a focus
 * and back. Angles are measured about the world origin, which works as long as the car stays
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "menu/showcase/OrbitCameraRotate.h"

namespace fox::menu {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

class OrbitCameraRotateTest : public core::testing::CoreEngineTest {
protected:
    OrbitCameraRotateTest() {
        GameObject* go = GameObject::Create("ShowcaseCamera");
        cam = go->AddComponent<engine::Camera>();
        cam->set_fieldOfView(60.0f);
        go->transform()->set_position(Vector3(0, 2, -10));
        orbit = go->AddComponent<OrbitCameraRotate>();
        orbit->car = GameObject::Create("Car")->transform();
        orbit->verticalConstr = {1.0f, 5.0f};
        // The lambda returns a copy of the fixture's pointer at the moment of the call, so a
        // change made by a test is seen from the next step on.
        orbit->ReadPointer = [this] { return pointer; };
        step().Step(kFrame);  // starts
        pointer.pressedThisFrame = false;
    }
    // The camera's angle about the car, degrees.
    float Bearing() const {
        const Vector3 p = orbit->transform()->position();
        return std::atan2(p.x, p.z) * 57.2957795f;
    }
    // The camera starts at x 0, z -10, a bearing of 180 degrees, right where atan2 jumps to -180.
    // A step from 179.99 to -179.99 gives -359.98, which the wrap turns into 0.02.
    float Turn() {
        const float before = Bearing();
        step().Step(kFrame);
        float d = Bearing() - before;
        return d > 180.0f ? d - 360.0f : d < -180.0f ? d + 360.0f : d;
    }
    // The press flag is up for the first frame only, while held stays up for all of them. The
    // release is only noted here; the component sees it on the next step.
    void DragBy(float dx, float dy, int frames) {
        pointer.pressedThisFrame = true;
        pointer.held = true;
        for (int i = 0; i < frames; ++i) {
            pointer.position = pointer.position + Vector3(dx, dy, 0);
            step().Step(kFrame);
            pointer.pressedThisFrame = false;
        }
        pointer.held = false;
    }

    engine::Camera* cam = nullptr;
    OrbitCameraRotate* orbit = nullptr;
    OrbitPointer pointer;
};

TEST_F(OrbitCameraRotateTest, ADragSetsTheIdleOrbitsDirectionAndMovesTheHeightWithinItsLimits) {
    // From (0, 2, -10) to the origin the direction is (0, -2, 10) over a length of about 10.2, so
    // z is about 0.98.
    EXPECT_NEAR(orbit->transform()->forward().z, 0.98f, 0.01f);  // looks at the car from the start
    const float idle = Turn();
    // One sixtieth of a degree a frame is one degree a second at this frame time.
    EXPECT_NEAR(idle, 1.0f / 60.0f, 1e-3f);
    DragBy(-20, 0, 3);
    EXPECT_EQ(orbit->moveDirection(), -1);
    EXPECT_NEAR(Turn(), -idle, 1e-3f);

    // Upwards lowers the camera, never below the lower limit; downwards raises it up to the upper.
    DragBy(0, 50, 200);
    EXPECT_NEAR(orbit->transform()->position().y, 1.0f, 1e-3f);
    // The tolerance above would accept 0.9995; this line does not, so the limit holds exactly from
    // below.
    EXPECT_GE(orbit->transform()->position().y, 1.0f);
    DragBy(0, -50, 200);
    EXPECT_NEAR(orbit->transform()->position().y, 5.0f, 1e-3f);
    EXPECT_LE(orbit->transform()->position().y, 5.0f);
    EXPECT_EQ(orbit->moveDirection(), -1);  // no horizontal movement keeps it
}

TEST_F(OrbitCameraRotateTest, APoseIsReachedOnlyWithTheFieldOfViewCloseToItsDestination) {
    const Vector3 here = orbit->transform()->position();
    const engine::Quaternion facing = orbit->transform()->rotation();
    orbit->SetFovDestination(70.0f);  // 60 is more than 1 below
    // The target is the pose the camera already has, so only the field of view can hold the result
    // back.
    EXPECT_FALSE(orbit->MoveToPose(here, facing, 0.01f));
    EXPECT_GT(cam->fieldOfView(), 60.0f);
    orbit->SetFovDestination(50.0f);  // above the destination: reached, and snapped to it
    EXPECT_TRUE(orbit->MoveToPose(here, facing, 0.01f));
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 50.0f);

    orbit->visualPartFov = 25.0f;
    orbit->decalFOV = 35.0f;
    orbit->SetFOVMode(OrbitCameraRotate::FOV_MODE::VISUAL_PART);
    EXPECT_FLOAT_EQ(orbit->fovDestination(), 25.0f);
    // Value 2 must leave the destination at the 25 set just before.
    orbit->SetFOVMode(static_cast<OrbitCameraRotate::FOV_MODE>(2));
    EXPECT_FLOAT_EQ(orbit->fovDestination(), 25.0f);
    orbit->SetFOVMode(OrbitCameraRotate::FOV_MODE::DECAL);
    EXPECT_FLOAT_EQ(orbit->fovDestination(), 35.0f);
}

TEST_F(OrbitCameraRotateTest, FocusGlidesThereAndAPressGlidesBackBeforeTheOrbitResumes) {
    engine::Transform* focus = GameObject::Create("Wheel")->transform();
    focus->set_position(Vector3(3, 1, -2));
    // The idle orbit changes x and z but keeps the height and the distance from the car, so the
    // return is compared by y and magnitude, not by the whole position.
    const Vector3 orbitPose = orbit->transform()->position();
    orbit->SetFocus(focus);
    EXPECT_FALSE(orbit->floatingAround());
    step().RunFor(5.0, kFrame);
    EXPECT_TRUE(orbit->hasSavedPose());
    EXPECT_NEAR(Vector3::Distance(orbit->transform()->position(), focus->position()), 0.0f, 0.01f);

    pointer.pressedThisFrame = true;
    step().Step(kFrame);
    pointer.pressedThisFrame = false;
    EXPECT_TRUE(orbit->floatingAround());
    // The destination is again the 60 that the fixture gave the camera.
    EXPECT_FLOAT_EQ(orbit->fovDestination(), 60.0f);
    step().RunFor(5.0, kFrame);
    EXPECT_FALSE(orbit->hasSavedPose());
    // Back in place; the orbit has carried it on a little since.
    EXPECT_NEAR(orbit->transform()->position().y, orbitPose.y, 0.01f);
    EXPECT_NEAR(orbit->transform()->position().magnitude(), orbitPose.magnitude(), 0.01f);

    // Photo mode stops the idle orbit.
    orbit->SetPhotoMode(true);
    EXPECT_NEAR(Turn(), 0.0f, 1e-5f);
    orbit->SetPhotoMode(false);
    // Positive, because no drag in this test has turned the direction round.
    EXPECT_GT(Turn(), 0.0f);

    auto* light = GameObject::Create("Light")->AddComponent<engine::Light>();
    orbit->cameraLight = light;
    orbit->ToggleLight(false);
    EXPECT_FALSE(light->enabled());
}

}  // namespace
}  // namespace fox::menu
