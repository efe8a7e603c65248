/*
 * Checks keys, buttons, touches, axes and the cursor by injecting raw events into the engine's
 * InputState and reading them back through the static Input and Cursor calls. Injected events wait
 * until a frame is stepped, so the tests follow the pattern of inject, Frame, check. Stepping also
 * ends what lasts for one frame, such as a key's down and up or the motion of the mouse. Keys stay
 * held across frames until released, and several checks build on keys pressed earlier in the same
 * test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine {
namespace {

class InputTest : public testing::EngineTest {
protected:
    InputState& in() { return InputState::Of(engine()); }
    void Frame() { step().Step(0.02f); }
};

TEST_F(InputTest, AKeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    in().PressKey(KeyCode::Z);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z)) << "injections wait for the next frame";
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    in().ReleaseKey(KeyCode::Z);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Z));

    // A tap between two frames is down and up in the same frame.
    in().PressKey(KeyCode::Escape);
    // Press and release both arrive before the frame; neither edge is lost, though the key never
    // reads as held.
    in().ReleaseKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, NamedButtonsFollowTheirKeysFromTheSettingsAsset) {
    in().PressKey(KeyCode::JoystickButton2);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Reload"));
    EXPECT_TRUE(Input::GetButton("Reload"));
    EXPECT_FALSE(Input::GetButton("Heal"));
    EXPECT_FALSE(Input::GetButton("Unmapped"));
    // The joystick button stays held, so Reload's down edge is gone after this frame while Heal's
    // key goes down beside it.
    in().PressKey(KeyCode::H);
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Reload"));
    EXPECT_TRUE(Input::GetButton("Heal"));
    in().ReleaseKey(KeyCode::H);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Heal"));

    // Replaces the whole mapping. The mouse button is bound through its key code, and a press
    // injected as mouse button 0 triggers it.
    in().SetButtons({{"Fire", {KeyCode::Mouse0}}});
    in().PressMouseButton(0);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The joystick button was never released, so Reload reads false because its mapping is gone.
    EXPECT_FALSE(Input::GetButton("Reload")) << "the given buttons replace the asset's";
}

TEST_F(InputTest, TouchesBeginMoveWithTheirDeltaStandAndEnd) {
    EXPECT_EQ(Input::touchCount(), 0);
    // 3 is the finger's id, while GetTouch takes an index; the sole touch is therefore at 0.
    in().TouchDown(3, {100, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Two moves within one frame add up: from (100, 100) to (120, 90) gives a delta of (20, -10).
    in().TouchMove(3, {110, 95});
    in().TouchMove(3, {120, 90});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 20);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, -10);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 0);
    // A lifted finger is still listed for one frame, as Ended, and is gone in the next.
    in().TouchUp(3);
    in().TouchMove(4, {0, 0});  // a finger that is not down moves nothing
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeyAxesReadTheirSidesAndTheMouseAxesItsMotionSinceTheLastFrame) {
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    in().PressKey(KeyCode::RightArrow);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // The plain axis jumps to 1 in the same frame as the raw one, with no ramp for keys.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    in().PressKey(KeyCode::A);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0) << "both sides held cancel";
    in().ReleaseKey(KeyCode::RightArrow);
    Frame();
    // A is still held and now stands alone, so the axis goes to its negative side.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);

    // The mouse started at (0, 0). Moves of 100 and 50 read as 10 and 5, so these axes scale the
    // motion by 0.1.
    in().SetMousePosition({100, 50, 0});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "motion is seen from the next frame on";
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 5);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "a still mouse reads 0";
    // The net motion counts: from (100, 50) to (80, 70) is (-20, 20), scaled to -2 and 2.
    in().SetMousePosition({90, 60, 0});
    in().SetMousePosition({80, 70, 0});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2);

    // Names the asset lacks or left out as unreadable read 0.
    for (const char* name : {"Unmapped", "Wheel", "Bad sensitivity"})
        EXPECT_EQ(Input::GetAxis(name), 0) << name;
    // The first key list is the negative side, so Q gives -1.
    in().SetAxes({{"Turn", InputAxis{{KeyCode::Q}, {KeyCode::E}}}});
    in().PressKey(KeyCode::Q);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Turn"), -1);
    // A is still held and would give -1 if Horizontal were still defined.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0) << "the given axes replace the asset's";
}

TEST_F(InputTest, TheCursorKeepsTheStateTheGameGivesIt) {
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
    Cursor::set_lockState(CursorLockMode::Locked);
    Cursor::set_visible(false);
    Frame();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
    // The state set through Cursor can be read from the engine's InputState as well, and it
    // outlasts the frame.
    EXPECT_EQ(in().cursorLockState(), CursorLockMode::Locked);
}

}  // namespace
}  // namespace fox::engine
