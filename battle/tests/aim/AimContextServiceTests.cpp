/*
 * Runs the aim service on simulated frames and checks what reaches the unit. The fixture loads the
 * service first; a test then announces units by signal, sets a drag or writes input into a look
 * record, steps some frames and reads the yaw of the unit's root or its records. Users turn by the
 * drag and bots by their own input. A last test checks the interception point of a reachable
 * target without any service.
 */
#include <gtest/gtest.h>

#include "battle/aim/AimControllers.h"
#include "battle/common/aim/ReachableTarget.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/MeleeAimController.h"
#include "battle/common/weapons/RecoilControllers.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::aim::testing {
namespace {

class AimContextServiceTest : public AimServicesTest {
protected:
    // The base constructor has registered the settings, the touch source and the frame events by
    // now, so the service can find them while it loads.
    AimContextServiceTest() { service_ = Load<AimContextService>(); }

    // Read from the transform rather than the look record, so it shows that the turn has reached
    // the body. Euler angles usually run from 0 to 360, so a small left turn may read as just
    // under 360.
    float Yaw(const AimUnit& u) const { return u.root->transform()->rotation().eulerAngles().y; }

    std::shared_ptr<AimContextService> service_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(AimContextServiceTest, BuildsTheControllersInUpdateOrderAndTurnsTheCurrentUnitByTheDrag) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    Create(player);
    const auto* list = service_->ControllersOf(0);
    ASSERT_NE(list, nullptr);
    // The size is asserted before the casts below index the list. Position matters: the input has
    // to be written before the rotation uses it.
    ASSERT_EQ(list->size(), 5u);
    EXPECT_NE(dynamic_cast<UserAimInputController*>((*list)[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<weapons::AimRecoilController*>((*list)[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<AimRotationController*>((*list)[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<AimResultController*>((*list)[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<weapons::MeleeAimController*>((*list)[4].get()), nullptr);
    // The unit was created as the current client, which is what makes it the local player here.
    EXPECT_EQ(service_->LocalPlayerAimData->IdData->Id, 0);
    EXPECT_FLOAT_EQ(player.assistance->AimAdditionalDistance,
                    static_cast<float>(settings_->GetSettings<AimSettings>()->MaxAimDistance));
    EXPECT_FLOAT_EQ(player.sensitivity->UserSensitivityX, 1.0f);

    touch_->Drag({10, 0});
    // With a sensitivity of 1 and no glow, a drag of 10 in one frame gives a turn of 10 degrees.
    Frames(1);
    EXPECT_TRUE(player.look->HasTouch);
    EXPECT_TRUE(player.look->IsLook);
    EXPECT_FLOAT_EQ(player.look->XRawInput, 10.0f);
    EXPECT_NEAR(Yaw(player), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.look->MinDelta, 0.01f);
}

TEST_F(AimContextServiceTest, FrozenOrDeadUnitsDoNotTurn) {
    AimUnit frozen(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    frozen.look->FreeRotation = false;
    // Input left over from before the freeze. The service has to set it to zero, or the unit could
    // jump when it is freed.
    frozen.look->XInput = 5;
    Create(frozen);
    touch_->Drag({10, 10});
    Frames(2);
    EXPECT_FLOAT_EQ(frozen.look->XInput, 0.0f);
    EXPECT_FLOAT_EQ(frozen.look->XRawInput, 0.0f);
    EXPECT_NEAR(Yaw(frozen), 0.0f, 1e-3f);

    AimUnit dead(10, 0, {5, 0, 0}, 0, false, shared::protocol::DriverType::Bot);
    dead.death->IsDead = true;
    // Unlike the frozen unit, this one is a bot with its own input of 30, so death alone has to
    // hold back both the body and the camera.
    dead.look->XInput = 30;
    Create(dead);
    Frames(2);
    EXPECT_NEAR(Yaw(dead), 0.0f, 1e-3f);
    EXPECT_NEAR(dead.camera->localRotation().eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(AimContextServiceTest, FullGlowHalvesTheTurnOfADrag) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    Create(player);
    touch_->Drag({8, 0});
    Frames(1);
    const float cold = Yaw(player);
    // The drag is not set again: the second frame reads the same 8, and full glow halves it. The
    // yaw goes from 8 to 12 degrees.
    player.glow->CurrentGlow = 100;
    Frames(1);
    EXPECT_NEAR(cold, 8.0f, 1e-3f);
    EXPECT_NEAR(Yaw(player) - cold, 4.0f, 1e-3f);
}

TEST_F(AimContextServiceTest, TheVerticalAngleStaysWithinTheClamp) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    Create(player);
    const auto& aim = *settings_->GetSettings<AimSettings>();
    // A drag up stops at the upper clamp; a drag down (negative y) raises the pitch, which lowers the
    // view, to the lower one.
    touch_->Drag({0, 500.0f});
    Frames(1);
    // Looking up is a negative angle in the record, so the limit upwards is ClampLower with its
    // sign turned and the limit downwards is ClampUpper.
    EXPECT_FLOAT_EQ(player.look->GameCameraRotation->VerticalAngle(), -static_cast<float>(aim.ClampLower));
    // The view starts this frame at the opposite limit, so the drag has to cross the whole range
    // to reach the other one.
    touch_->Drag({0, -900.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(player.look->GameCameraRotation->VerticalAngle(), static_cast<float>(aim.ClampUpper));
}

TEST_F(AimContextServiceTest, ALocalBotsInputIsCopiedToTheRawFieldsAndTurnsIt) {
    AimUnit bot(10, 1, {0, 0, 0}, 0, false, shared::protocol::DriverType::Bot);
    Create(bot);
    touch_->Drag({50, 50});  // not the bot's
    bot.look->XInput = 3;
    bot.look->YInput = -2;
    Frames(1);
    EXPECT_FLOAT_EQ(bot.look->XRawInput, 3.0f);
    EXPECT_FLOAT_EQ(bot.look->YRawInput, -2.0f);
    EXPECT_NEAR(Yaw(bot), 3.0f, 1e-3f);
    // The input of -2 ends as an angle of +2: positive Y input raises the view, while the recorded
    // angle grows downwards.
    EXPECT_FLOAT_EQ(bot.look->GameCameraRotation->VerticalAngle(), 2.0f);
    // The bot is local but not the current client, so it does not become the local player's aim
    // data.
    EXPECT_EQ(service_->LocalPlayerAimData, nullptr);
}

// Headless play drives the current unit by the bots: the screen's (empty) drag must not overwrite what
// its brain wrote; once a user drives it, the drag turns it again.
TEST_F(AimContextServiceTest, TheCurrentUnitTurnsByItsBrainWhileABotDrivesItAndByTheDragOnceAUserDoes) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::Bot);
    Create(player);
    touch_->Drag({50, 0});
    // Competes with the drag of 50 set just above. A yaw of 3 proves that the drag was ignored
    // while a bot drives.
    player.look->XInput = 3;
    Frames(1);
    EXPECT_FLOAT_EQ(player.look->XInput, 3.0f);
    EXPECT_FLOAT_EQ(player.look->XRawInput, 3.0f);
    EXPECT_NEAR(Yaw(player), 3.0f, 1e-3f);

    // Changing the record is enough and the unit is not created again, so the choice of input
    // follows the driver while frames run. The turn adds up: 3 from the bot plus 10 from the drag
    // make 13.
    player.driver->DriverType = shared::protocol::DriverType::User;
    touch_->Drag({10, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(player.look->XRawInput, 10.0f);
    EXPECT_NEAR(Yaw(player), 13.0f, 1e-3f);
}

TEST_F(AimContextServiceTest, NothingTurnsWhileTheRoomLinkIsDown) {
    AimUnit bot(10, 1, {0, 0, 0}, 0, false, shared::protocol::DriverType::Bot);
    Create(bot);
    // The link is cut after the bot has joined, so its controllers exist and the missing turn
    // comes from the room's state.
    room_->fake.inRoom = false;
    bot.look->XInput = 3;
    Frames(2);
    EXPECT_NEAR(Yaw(bot), 0.0f, 1e-3f);
}

TEST_F(AimContextServiceTest, TheLocalPlayerChoosesItsMeleeTargetAmongEnemiesBuiltAfterIt) {
    auto melee = settings_->GetSettings<MeleeSettings>();
    // The enemy, 2 straight ahead, lies within the distance of 3 and the angle of 45. The second
    // unit is on the player's own team and stands off to the side.
    melee->_MinDistance = 3;
    melee->_minAngle = 45;
    std::vector<std::pair<std::int32_t, engine::GameObject*>> seen;
    links_ += bus_->SubscribeScoped<weapons::MeleeTargetChangedSignal>(
        [&seen](const std::shared_ptr<weapons::MeleeTargetChangedSignal>& s) {
            // Keeps the bare object pointer, which is null when the signal says that there is no
            // target any more.
            seen.emplace_back(s->Data->Id, s->Target->Go.get());
        },
        this);
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    AimUnit bot(1, 0, {4, 0, 0}, 0, false, shared::protocol::DriverType::Bot);
    Create(player);
    Create(bot);
    AimUnit enemy(10, 1, {0, 0, 2}, 180);
    Create(enemy);
    // Six frames of 0.02 s make 0.12 s, enough for one look at the interval of 0.1 s.
    Frames(6);
    // Only the player's own unit looks, every 0.1 s, and finds the enemy that joined later.
    ASSERT_FALSE(seen.empty());
    for (const auto& [id, go] : seen) EXPECT_EQ(id, 0);
    EXPECT_EQ(seen.back().second, enemy.camera->gameObject());  // where the view of it stands
    // Losing the target has to be announced too. The record is emptied first, so that what is read
    // below comes from after the death.
    enemy.death->IsDead = true;
    seen.clear();
    Frames(6);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().second, nullptr);
    // The handler holds a reference to the local vector, while the subscription belongs to the
    // fixture and would outlive it. Ending it here keeps a late signal from writing to a vector
    // that is gone.
    links_.Reset();
}

TEST(ReachableTargetTest, TheInterceptionPointIsWhereTheAimCrossesTheTargetsPlane) {
    // The target's plane faces the observer along x; an aim 45 degrees off crosses it 4 to the side.
    ReachableTarget target(
        {},
        [](engine::Vector3) {
            return engine::Vector3{1, 0, 0};
        },
        {}, nullptr, nullptr);
    const engine::Vector3 forward = engine::Vector3{1, 0, 1}.normalized();
    // The aim starts at (0, 1, 0) and gains x and z equally. It meets the plane x = 4 after a
    // length of about 5.66, at (4, 1, 4).
    const engine::Vector3 p = target.GetInterceptionCoordinates(engine::Vector3{4, 1, 0}, {0, 1, 0}, forward);
    EXPECT_NEAR(p.x, 4.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 4.0f, 1e-5f);
    // An aim along the plane never crosses it: the origin, not a point at infinity.
    const engine::Vector3 along =
        target.GetInterceptionCoordinates(engine::Vector3{4, 1, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(along.z, 0.0f);
}

}  // namespace
}  // namespace fox::battle::aim::testing
