/*
 * Steps the loaded room scene with injected mouse and key input and compares the camera rig with
 * figures worked out here. Two small models, one for a field-of-view change and one for strafe
 * roll and head bob, take their curves from the live rig, while the views and durations of the
 * zooms are written out in the tests. Rig and model both carry state from frame to frame, so a
 * model must step once for each frame the rig runs; a skipped or doubled step shifts the
 * comparisons after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/tests/FirstPersonRoomTestSupport.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace fox::content::testing {
namespace {

using engine::KeyCode;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

constexpr float kTolerance = 1e-5f;

// One field-of-view change as the rig's formula runs it: a step a frame from where it started.
struct FovChangeModel {
    float start = 0;
    float target = 0;
    float duration = 0;
    // Borrowed from the rig's zoom settings, so the model must not outlive the loaded scene.
    const engine::AnimationCurve* curve = nullptr;
    float progress = 0;

    // Progress grows before the curve is read, so the first call already gives a moved view: with
    // 0.02 s frames and a 0.25 s duration it reads the curve at 0.08. Progress is not capped here
    // and runs past 1 once the change is over. The duration must not be zero.
    float Step(float dt) {
        progress += dt * (1 / duration);
        return Mathf::Lerp(start, target, curve->Evaluate(progress));
    }
};

class FirstPersonRigTest : public FirstPersonRoomTest {
protected:
    float Fov() const { return look_->Cam()->fieldOfView(); }
    rig::CameraZoom& Zoom() { return look_->cameraZoom; }
    // Camera roll in degrees, in (-180, 180].
    float Roll() const { return Mathf::DeltaAngle(0, Eye()->localRotation().eulerAngles().z); }
};

TEST_F(FirstPersonRigTest, TheRigStartsWithTheCursorLockedAndAtItsDefaultsTheMouseMovesNothing) {
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Cursor::visible());
    ASSERT_NE(look_, nullptr);
    EXPECT_EQ(look_->sensitivity, engine::Vector2(0, 0));
    EXPECT_EQ(look_->smoothAmount, engine::Vector2(0, 0));
    EXPECT_EQ(Zoom().InitFOV(), 50);

    // The position is absolute and the input is its change since the last frame at 0.1 a unit, so
    // 40 more to the right gives 4 in each round, however far the mouse has gone.
    for (int i = 1; i <= 10; ++i) {
        in().SetMousePosition({40.0f * i, -25.0f * i, 0});
        Frame();
        EXPECT_FLOAT_EQ(look_->camInputData->InputVector().x, 4) << "the reader sees the mouse";
    }
    EXPECT_EQ(look_->Yaw(), 0);
    EXPECT_EQ(look_->Pitch(), 0);
    // The desired angles are checked as well as the smoothed ones: zero smoothing alone would hold
    // the view still while the desired angles ran on.
    EXPECT_EQ(look_->DesiredYaw(), 0);
    EXPECT_EQ(look_->DesiredPitch(), 0);
    EXPECT_EQ(look_->transform()->rotation(), Quaternion::identity);
    EXPECT_EQ(look_->PitchTransform()->localRotation(), Quaternion::identity);
}

TEST_F(FirstPersonRigTest, TheMouseTurnsTheYawAndPitchBodiesWithSmoothingAndThePitchRange) {
    look_->sensitivity = {90, 60};
    look_->smoothAmount = {8, 6};
    look_->lookAngleMinMax = {-30, 45};
    float desiredYaw = 0, desiredPitch = 0, yaw = 0, pitch = 0;
    engine::Vector3 mouse{0, 0, 0};
    // Right and up, far enough up to reach the pitch's lowest angle, then still.
    const std::vector<engine::Vector2> moves = {{20, 10}, {20, 30}, {-10, 60}, {0, 200},
                                                {0, 0},   {0, 0},   {0, 0}};
    // The moves are differences, summed into a position because the input takes absolute ones. The
    // last three are zero, so the desired angles rest while the smoothed ones go on closing in on
    // them.
    for (engine::Vector2 move : moves) {
        mouse = mouse + Vector3(move.x, move.y, 0);
        in().SetMousePosition(mouse);
        Frame();
        const float dt = Dt();
        // At 0.02 s a move of 20 turns the desired yaw by 20 * 0.1 * 90 * 0.02 = 3.6 degrees.
        desiredYaw += move.x * 0.1f * 90 * dt;
        // Moving up lowers the pitch. The desired values run -1.2, -4.8, -12, then -36, which is
        // held at -30. The clamped value is what is stored, so the excess is not carried into
        // later frames.
        desiredPitch = Mathf::Clamp(desiredPitch - move.y * 0.1f * 60 * dt, -30.0f, 45.0f);
        // Smoothing uses the desired angle of this same frame: the first yaw is 0.16 of 3.6, or
        // 0.576. Updating it before the desired angle would lag one frame behind.
        yaw = Mathf::Lerp(yaw, desiredYaw, 8 * dt);
        pitch = Mathf::Lerp(pitch, desiredPitch, 6 * dt);
        EXPECT_NEAR(look_->DesiredYaw(), desiredYaw, kTolerance);
        EXPECT_NEAR(look_->DesiredPitch(), desiredPitch, kTolerance);
        EXPECT_NEAR(look_->Yaw(), yaw, kTolerance);
        EXPECT_NEAR(look_->Pitch(), pitch, kTolerance);
        // Yaw is compared in world space on the controller and pitch in local space on its own
        // node. The looser bound is there because an angle between nearly equal quaternions loses
        // float precision.
        EXPECT_LT(Quaternion::Angle(look_->transform()->rotation(), Quaternion::Euler(0, yaw, 0)), 1e-2f);
        EXPECT_LT(Quaternion::Angle(look_->PitchTransform()->localRotation(), Quaternion::Euler(pitch, 0, 0)),
                  1e-2f);
    }
    EXPECT_EQ(look_->DesiredPitch(), -30) << "held at the lowest pitch";
}

TEST_F(FirstPersonRigTest, ANewZoomStopsTheOneUnderWayAndStartsFromTheViewReached) {
    const float dt = static_cast<float>(kFrame);
    FovChangeModel zoomIn{50, 20, 0.25f, &Zoom().zoomCurve};
    in().PressMouseButton(1);
    Frame();
    EXPECT_TRUE(look_->camInputData->IsZooming());
    // The frame that sees the press also takes the first step of the zoom, hence a model step
    // straight after a single frame.
    EXPECT_NEAR(Fov(), zoomIn.Step(dt), kTolerance);
    for (int i = 0; i < 2; ++i) {
        Frame();
        EXPECT_NEAR(Fov(), zoomIn.Step(dt), kTolerance);
    }
    // The fourth step, at progress 0.32, is worked out ahead because the rig takes it inside the
    // release frame, where it cannot be observed before the zoom out has moved on from it.
    const float reached = zoomIn.Step(dt);
    // The release frame: the zoom in takes its step, then the zoom out starts from there.
    in().ReleaseMouseButton(1);
    Frame();
    EXPECT_FALSE(look_->camInputData->IsZooming());
    FovChangeModel out{reached, 50, 0.25f, &Zoom().zoomCurve};
    EXPECT_NEAR(Fov(), out.Step(dt), kTolerance);
    // With the release frame this makes 15 steps of 0.08, so progress reaches 1.2 and the view
    // rests exactly on its target.
    for (int i = 0; i < 14; ++i) {
        Frame();
        EXPECT_NEAR(Fov(), out.Step(dt), kTolerance);
    }
    EXPECT_EQ(Fov(), 50);
}

TEST_F(FirstPersonRigTest, AZoomWhileRunningOnlyFlipsTheFlagSoTheZoomAfterTheRunGoesBackToTheStartView) {
    const float dt = static_cast<float>(kFrame);
    FovChangeModel run{50, 60, 0.3f, &Zoom().runCurve};
    in().PressKey(KeyCode::LeftShift);
    Frame();
    EXPECT_TRUE(Zoom().Running());
    EXPECT_NEAR(Fov(), run.Step(dt), kTolerance);
    for (int i = 0; i < 4; ++i) {
        Frame();
        EXPECT_NEAR(Fov(), run.Step(dt), kTolerance);
    }
    in().PressMouseButton(1);
    Frame();
    EXPECT_TRUE(look_->camInputData->IsZooming());
    EXPECT_TRUE(Zoom().Zooming());
    EXPECT_NEAR(Fov(), run.Step(dt), kTolerance) << "the run's change goes on";
    // By the end of this loop the run has had 21 steps of 0.02 / 0.3, about 1.4 in progress.
    // Ending at 60 shows that the zoom pressed on the way did not replace the run's target.
    for (int i = 0; i < 15; ++i) {
        Frame();
        EXPECT_NEAR(Fov(), run.Step(dt), kTolerance);
    }
    EXPECT_EQ(Fov(), 60);

    FovChangeModel back{60, 50, 0.4f, &Zoom().runCurve};
    in().ReleaseKey(KeyCode::LeftShift);
    Frame();
    EXPECT_FALSE(Zoom().Running());
    EXPECT_NEAR(Fov(), back.Step(dt), kTolerance);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_NEAR(Fov(), back.Step(dt), kTolerance);
    }
    // Still flagged as zooming, the release zooms towards the view at start, from where the run's
    // return had got to.
    const float reached = back.Step(dt);
    in().ReleaseMouseButton(1);
    Frame();
    EXPECT_FALSE(look_->camInputData->IsZooming());
    // The target is 50 and not the zoomed view of 20, because the press during the run had already
    // set the flag and the release clears it. The run's return was heading for 50 too, but over
    // 0.4 s on the other curve.
    FovChangeModel toStart{reached, 50, 0.25f, &Zoom().zoomCurve};
    EXPECT_NEAR(Fov(), toStart.Step(dt), kTolerance);
    Frames(20);
    EXPECT_EQ(Fov(), 50);
    in().PressMouseButton(1);
    Frames(20);
    EXPECT_EQ(Fov(), 20) << "the next press zooms in";
}

// The strafe roll and the head bob as their formulas give them, frame by frame.
struct WalkModel {
    // References to the rig's own settings, so the model reads the values in force at each step.
    const rig::CameraSwaying& sway;
    const rig::HeadBobData& bob;
    // The scroll stays within -1 to 1; the other value is the sideways input of the last frame,
    // zero when there was none.
    float scroll = 0, previous = 0;
    bool boost = false;
    float phaseX = 0, phaseY = 0;
    Vector3 bobOffset{0, 0, 0};

    float Roll() const {
        const float a = sway.swayCurve.Evaluate(scroll) * sway.swayAmount;
        return scroll < 0 ? a : -a;
    }
    void Step(float x, float y, bool running, float dt) {
        if (x != 0) {
            float multiplier = 1;
            // The boost needs two opposite inputs in neighbouring frames, as in 1 followed by -1.
            // With a still frame between them the previous value is 0, so no boost starts, though
            // one already running goes on.
            if (previous != x && previous != 0) boost = true;
            if (boost) multiplier = sway.changeDirectionMultiplier;
            scroll += multiplier * x * sway.swaySpeed * dt;
        } else {
            // The first still frame still sees the old input and keeps the boost; it stores 0
            // below, so the second one ends it.
            if (previous == 0) boost = false;
            scroll = Mathf::Lerp(scroll, 0, dt * sway.returnSpeed);
        }
        scroll = Mathf::Clamp(scroll, -1.0f, 1.0f);
        previous = x;
        // Standing still restarts both phases, so the next walk begins its bob at the start of the
        // curves.
        if (x == 0 && y == 0) {
            phaseX = phaseY = 0;
            bobOffset = {0, 0, 0};
            return;
        }
        float amplitude = running ? bob.runAmplitudeMultiplier : 1;
        float frequency = running ? bob.runFrequencyMultiplier : 1;
        // Backwards is tested before sideways, so S with D uses the backwards factor alone. The
        // sideways factor is left for pure strafing, as a frame without input has returned above.
        if (y < 0)
            frequency *= bob.moveBackwardsFrequencyMultiplier;
        else if (y == 0)
            frequency *= bob.moveSideFrequencyMultiplier;
        phaseX += dt * bob.xFrequency * frequency;
        phaseY += dt * bob.yFrequency * frequency;
        bobOffset = {bob.xCurve.Evaluate(phaseX) * bob.xAmplitude * amplitude,
                     bob.yCurve.Evaluate(phaseY) * bob.yAmplitude * amplitude, 0};
    }
};

TEST_F(FirstPersonRigTest, AWalkRollsTheCameraWithTheDirectionBoostAndBobsTheHead) {
    struct WalkFrame {
        std::vector<KeyCode> keys;
        int frames;
        bool boostAfter;
    };
    // Right, straight to the left (the boost), one still frame (kept), left again, two still
    // frames (the second ends it), then a run forward and a walk back.
    const std::vector<WalkFrame> walk = {
        {{KeyCode::D}, 8, false},
        {{KeyCode::A}, 3, true},
        {{}, 1, true},
        {{KeyCode::A}, 4, true},
        {{}, 1, true},
        {{}, 1, false},
        {{KeyCode::A}, 2, false},
        {{KeyCode::W, KeyCode::LeftShift}, 10, false},
        {{KeyCode::S, KeyCode::D}, 6, false},
        {{}, 3, false},
    };
    WalkModel model{look_->cameraSway, *walker_->headBob};
    engine::Transform* bobNode = walker_->bobTransform.get();
    std::vector<KeyCode> held;
    for (const WalkFrame& part : walk) {
        // Old keys are released and new ones pressed with no frame between, so D to A takes the
        // input from 1 straight to -1, which the boost depends on.
        for (KeyCode key : held) in().ReleaseKey(key);
        for (KeyCode key : part.keys) in().PressKey(key);
        held = part.keys;
        const auto down = [&](KeyCode k) { return std::find(held.begin(), held.end(), k) != held.end(); };
        const float x = static_cast<float>(down(KeyCode::D)) - static_cast<float>(down(KeyCode::A));
        const float y = static_cast<float>(down(KeyCode::W)) - static_cast<float>(down(KeyCode::S));
        for (int i = 0; i < part.frames; ++i) {
            Frame();
            model.Step(x, y, down(KeyCode::LeftShift), Dt());
            // The scroll feeds the next frame's value, so the test stops at the first mismatch
            // instead of reporting its consequences.
            ASSERT_NEAR(look_->cameraSway.ScrollSpeed(), model.scroll, kTolerance);
            EXPECT_NEAR(Roll(), model.Roll(), 1e-3f);
            EXPECT_NEAR(bobNode->localPosition().x, model.bobOffset.x, kTolerance);
            EXPECT_NEAR(bobNode->localPosition().y, model.bobOffset.y, kTolerance);
        }
        EXPECT_EQ(look_->cameraSway.DifferentDirection(), part.boostAfter);
    }
    EXPECT_GT(look_->transform()->position().z, 0.4f)
        << "the run took the player forward, the walk back less far";
}

TEST_F(FirstPersonRigTest, BreathingMovesOnlyItsChosenAxesByTheNoise) {
    ASSERT_NE(breathing_, nullptr);
    engine::Transform* node = breathing_->transform();
    rig::PerlinNoiseData& data = *breathing_->data;
    for (rig::TransformTarget target : {rig::TransformTarget::Rotation, rig::TransformTarget::Position}) {
        SCOPED_TRACE(static_cast<int>(target));
        data.transformTarget = target;
        breathing_->x = false;
        // The offset of 0.3 and the tilt of 7 degrees mark the x axis, which is switched off, so a
        // write to it would show.
        node->SetLocalPositionAndRotation({0.3f, 0, 0}, Quaternion::Euler(7, 0, 0));
        for (int i = 0; i < 5; ++i) {
            // Read before the frame, which advances the phase itself. The last frame's delta time
            // serves for the coming one because the steps have equal length.
            const float phase = breathing_->Scroller()->Phase() + Dt() * data.frequency;
            Frame();
            // Each axis samples its own row of the noise, 0, 1 or 2, at one shared phase; taking
            // off 0.5 centres the movement around zero.
            const Vector3 noise =
                Vector3(Mathf::PerlinNoise(phase, 0) - 0.5f, Mathf::PerlinNoise(phase, 1) - 0.5f,
                        Mathf::PerlinNoise(phase, 2) - 0.5f) *
                data.amplitude;
            if (target == rig::TransformTarget::Position) {
                EXPECT_EQ(node->localPosition().x, 0.3f);
                EXPECT_NEAR(node->localPosition().y, noise.y, kTolerance);
                EXPECT_NEAR(node->localPosition().z, noise.z, kTolerance);
            } else {
                const Vector3 angles = node->localRotation().eulerAngles();
                EXPECT_NEAR(angles.x, 7, 1e-3f);
                EXPECT_NEAR(Mathf::DeltaAngle(0, angles.y), noise.y, 1e-3f);
                EXPECT_NEAR(Mathf::DeltaAngle(0, angles.z), noise.z, 1e-3f);
                EXPECT_EQ(node->localPosition().x, 0.3f) << "rotation alone leaves the position";
            }
        }
    }
}

TEST_F(FirstPersonRigTest, ZeroSensitivityOnOneAxisLeavesThatAxisStill) {
    look_->sensitivity = {0, 60};
    look_->smoothAmount = {10, 10};
    look_->lookAngleMinMax = {-80, 80};
    for (int i = 1; i <= 5; ++i) {
        // Moving up by 10 a frame lowers the desired pitch by 1.2 degrees, while the sideways 50
        // is multiplied by zero and leaves the yaw at exactly 0.
        in().SetMousePosition({50.0f * i, 10.0f * i, 0});
        Frame();
    }
    EXPECT_EQ(look_->Yaw(), 0);
    EXPECT_LT(look_->Pitch(), 0);
}

}  // namespace
}  // namespace fox::content::testing
