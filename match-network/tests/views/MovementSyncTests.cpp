/*
 * Checks how a remote copy of a unit turns received movement blocks into motion: gliding, jumping,
 * lag extrapolation, yaw, and the cases in which it stays put. Read packs a block into a stream
 * and hands it to the unit's controller, Frames advances the engine at 60 frames a second, and the
 * tests compare the transform or the processor's stored state. The lag is the fake client's server
 * clock minus the send time, so a test sets the clock before it calls Read. Two further tests need
 * no unit and hold the yaw shortcuts against the exact computation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "match-network/tests/views/UnitViewTestSupport.h"
#include "match-network/views/MovementNetworkProcessor.h"

namespace fox::matchnet::testing {
namespace {

using platform::room::RoomStream;
using platform::room::StreamItem;
using platform::room::StreamVector3;
using platform::room::ViewMessageInfo;

constexpr std::int32_t kView = 1001;

// A remote copy of a unit owned by actor 1, fed movement blocks by hand.
class MovementSyncTest : public core::testing::CoreEngineTest {
protected:
    MovementSyncTest() {
        // The local actor differs from the view's owner, which makes the unit a copy that is
        // smoothed here.
        client_->localActor = 2;
        client_->owners[kView] = 1;
        unit_ = MakeUnit("Remote", 12, kView, 1, client_, bus_);
        step().Step(1.0 / 60.0);
    }
    void Read(engine::Vector3 velocity, engine::Vector3 position, std::int16_t yaw, std::int32_t sent = 0) {
        // The items stand in the order in which an owner writes them: velocity, position, yaw in
        // whole degrees, running flag. The message info names actor 1, the owner, as the sender.
        RoomStream stream =
            RoomStream::ForReading({StreamVector3{velocity.x, velocity.y, velocity.z},
                                    StreamVector3{position.x, position.y, position.z}, yaw, false});
        unit_.controller->OnPhotonSerializeView(stream, ViewMessageInfo{1, kView, sent});
    }
    engine::Vector3 Position() const { return unit_.root->transform()->position(); }
    void Frames(int n) { step().StepFrames(n, 1.0 / 60.0); }

    std::shared_ptr<FakeRoomClient> client_ = std::make_shared<FakeRoomClient>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    TestUnit unit_;
};

TEST_F(MovementSyncTest, ACloseTargetIsGlidedToAndAFarOneJumpedTo) {
    // Away from the origin, because a unit at the origin counts as not placed and would not move
    // at all.
    unit_.root->transform()->set_position({1, 0, 1});
    Read({0, 0, 0}, {3, 0, 1}, 0);
    Frames(1);
    EXPECT_GT(Position().x, 1.0f);
    EXPECT_LT(Position().x, 2.5f);
    Frames(120);
    EXPECT_NEAR(Position().x, 3.0f, 1e-3f);

    // Exactly the teleportation distance away (5 m by default) is a jump.
    Read({0, 0, 0}, {8, 0, 1}, 0);
    Frames(1);
    EXPECT_EQ(Position(), engine::Vector3(8, 0, 1));
}

TEST_F(MovementSyncTest, TheLagBlendsTheExtrapolatedAndTheReceivedPosition) {
    unit_.root->transform()->set_position({10, 0, 0});
    // 375 ms old with velocity 2 along x: extrapolated 0.75 m ahead; lag factor 0.5 of MaxLag 0.75.
    client_->serverTime = 1375;
    Read({2, 0, 0}, {10, 0, 0}, 0, 1000);
    EXPECT_FLOAT_EQ(unit_.Movement()->NormalizedLag(), 0.5f);
    EXPECT_EQ(unit_.Movement()->LagExtrapolationPos(), engine::Vector3(10.75f, 0, 0));
    // Four seconds of frames, so that both the smoothed lag and the position have settled.
    Frames(240);
    EXPECT_NEAR(unit_.Movement()->SmoothedNormalizedLag(), 0.5f, 1e-4f);
    // The goal lies between the received 10 and the extrapolated 10.75, weighted by the lag
    // factor: 10 + 0.5 * 0.75 = 10.375.
    EXPECT_NEAR(Position().x, 10.375f, 1e-3f);
}

TEST_F(MovementSyncTest, TheLagIsTakenAcrossTheClocksWrapAndNeverNegative) {
    unit_.root->transform()->set_position({1, 0, 0});
    client_->serverTime = std::numeric_limits<std::int32_t>::min() + 50;
    // From max - 99 to max are 99 ms, one more wraps to min, and 50 follow: 150 ms, or 0.15 m at
    // speed 1. A plain signed subtraction would overflow here.
    Read({1, 0, 0}, {1, 0, 0}, 0, std::numeric_limits<std::int32_t>::max() - 99);
    EXPECT_NEAR(unit_.Movement()->LagExtrapolationPos().x, 1.15f, 1e-5f);

    // A send time after the server's now (clocks a little apart) counts as no lag.
    client_->serverTime = 1000;
    // 1000 - 1200 is -200 ms. Taken as it is, it would extrapolate backwards to 0.8.
    Read({1, 0, 0}, {1, 0, 0}, 0, 1200);
    EXPECT_EQ(unit_.Movement()->LagExtrapolationPos(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(unit_.Movement()->NormalizedLag(), 0.0f);
}

TEST_F(MovementSyncTest, TheYawTurnsTheShortWayToAPureYaw) {
    // The pitch of 10 and roll of 5 are there to be lost: a received block carries yaw alone, and
    // after one frame x and z must be zero.
    unit_.root->transform()->SetPositionAndRotation({1, 0, 1}, engine::Quaternion::Euler(10, 350, 5));
    Read({0, 0, 0}, {1, 0, 1}, 10);
    Frames(1);
    const engine::Vector3 euler = unit_.root->transform()->rotation().eulerAngles();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.z, 0, 1e-3f);
    // From 350 toward 10 through 0, not back through 180.
    EXPECT_TRUE(euler.y > 350 || euler.y < 10) << euler.y;
    Frames(120);
    EXPECT_NEAR(unit_.root->transform()->rotation().eulerAngles().y, 10, 0.05f);
}

TEST_F(MovementSyncTest, NothingReceivedOrNotPlacedMeansNotMoved) {
    // Cleared at the origin: the received position is zero, so the unit stays.
    unit_.root->transform()->set_position({0, 0, 0});
    // Called directly while the unit stands at the origin. Moving the unit afterwards sets it
    // apart from the cleared position, so a copy that smoothed toward zero would leave {4, 0, 4}.
    unit_.controller->OnEnable();
    unit_.root->transform()->set_position({4, 0, 4});
    Frames(30);
    EXPECT_EQ(Position(), engine::Vector3(4, 0, 4));

    // And a unit still at the origin is not placed yet.
    unit_.root->transform()->set_position({0, 0, 0});
    Read({0, 0, 0}, {2, 0, 2}, 0);
    Frames(30);
    EXPECT_EQ(Position(), engine::Vector3(0, 0, 0));
}

TEST_F(MovementSyncTest, WithOnePlayerTheCopyIsNotSmoothed) {
    unit_.root->transform()->set_position({1, 0, 1});
    Read({0, 0, 0}, {2, 0, 1}, 0);
    // Lowered after the read, since with one player a block is not read either; this way a target
    // is waiting and it is the smoothing that must hold back.
    client_->SetPlayers(1);
    Frames(30);
    EXPECT_EQ(Position(), engine::Vector3(1, 0, 1));
}

TEST_F(MovementSyncTest, ABlockWithNonFiniteOrFarOffValuesIsDroppedWhole) {
    unit_.root->transform()->set_position({1, 0, 1});
    Read({0, 0, 0}, {2, 0, 1}, 30);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each of the three blocks has one bad value, in velocity, position and velocity again, while
    // its other fields look usable. If a block were taken in part, the yaw would become 90 or the
    // position would leave {2, 0, 1}.
    Read({nan, 0, 0}, {5, 0, 5}, 90);
    Read({0, 0, 0}, {1.0e6f, 0, 0}, 90);
    Read({0, std::numeric_limits<float>::infinity(), 0}, {3, 0, 3}, 90);
    EXPECT_EQ(unit_.Movement()->DeserializedPosition(), engine::Vector3(2, 0, 1));
    EXPECT_EQ(unit_.Movement()->DeserializedRotation(), 30.0f);
    Frames(120);
    EXPECT_NEAR(Position().x, 2.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(Position().x));
}

TEST_F(MovementSyncTest, TheSmoothedSpeedReachesTheSpeedMeter) {
    unit_.root->transform()->set_position({1, 0, 1});
    // The received position is where the unit already stands, so the speed must come from the
    // received velocity: the length of {3, 0, 4} is 5.
    Read({3, 0, 4}, {1, 0, 1}, 0);
    Frames(60);
    EXPECT_NEAR(unit_.root->GetComponent<SpeedProvider>()->Speed(), 5.0f, 1e-2f);
}

TEST_F(MovementSyncTest, TheSpeedMeterKeepsItsSpeedOverAFrameWithoutTime) {
    auto* meter = unit_.root->GetComponent<SpeedProvider>();
    // As the unit's own, the meter measures the distance moved: 0.1 m in 0.1 s gives 1 m/s.
    meter->IsMine = true;
    unit_.controller->set_enabled(false);  // nothing sets IsMine back
    unit_.root->transform()->set_position({0.1f, 0, 0});
    step().Step(0.1);
    EXPECT_NEAR(meter->Speed(), 1.0f, 1e-5f);
    step().Step(0.0);
    // No time has passed, so there is no new speed to measure; the old one stays while the
    // movement vector goes to zero.
    EXPECT_NEAR(meter->Speed(), 1.0f, 1e-5f);
    EXPECT_EQ(meter->MovementVector(), engine::Vector3(0, 0, 0));
}

// The yaw that goes on the wire is truncated, so the short form must give the Euler y to the bit.
TEST(MovementYawTest, TheYawIsTheEulerYToTheBit) {
    using engine::Quaternion;
    const std::vector<Quaternion> rotations = {
        Quaternion::identity,
        Quaternion::Euler(0, 123, 0),
        Quaternion::Euler(0, 359.99f, 0),
        Quaternion::Euler(0, -0.001f, 0),
        Quaternion::Euler(0, 180, 0),
        Quaternion::Euler(35, 200, -10),
        Quaternion::Euler(-80, 45, 170),
        Quaternion::Euler(90, 30, 0),         // gimbal lock
        Quaternion::Euler(-90, 75, 20),       // gimbal lock
        Quaternion(0.1f, 0.7f, -0.2f, 2.0f),  // not normalised
        Quaternion(0, 0, 0, 0),
    };
    for (const Quaternion& q : rotations) {
        // Compared exactly, because near a whole degree the smallest difference changes the
        // truncated value: 122.9999 becomes 122 and 123 stays 123.
        EXPECT_EQ(MovementNetworkProcessor::YawOf(q), q.eulerAngles().y)
            << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
    // 7 does not divide 360, so later turns land on other degrees than the first one.
    for (int degrees = -720; degrees <= 720; degrees += 7) {
        const Quaternion q = Quaternion::Euler(3, static_cast<float>(degrees), 0);
        EXPECT_EQ(static_cast<std::int16_t>(MovementNetworkProcessor::YawOf(q)),
                  static_cast<std::int16_t>(q.eulerAngles().y))
            << degrees;
    }
}

// The wire's yaw skips the atan2 away from whole degrees: it must truncate as the exact one does
// everywhere, right next to each whole degree and the turn at 0/360 included.
TEST(MovementYawTest, TheWiresYawIsTheExactOneTruncated) {
    using engine::Quaternion;
    // ASSERT_EQ returns from the lambda alone, so the loops carry on after a failure.
    auto check = [](const Quaternion& q) {
        ASSERT_EQ(MovementNetworkProcessor::TruncatedYawOf(q),
                  static_cast<std::int16_t>(MovementNetworkProcessor::YawOf(q)))
            << q.x << " " << q.y << " " << q.z << " " << q.w;
    };
    for (int whole = -360; whole <= 360; ++whole) {
        // The offsets lie on both sides of the whole degree: 90 - 1e-3 truncates to 89, 90 + 1e-3
        // to 90. Near 360 neighbouring floats are about 3e-5 apart, so there the 1e-5 offsets fall
        // back onto the whole degree.
        for (float offset :
             {-1e-2f, -2e-3f, -1e-3f, -1e-4f, -1e-5f, 0.0f, 1e-5f, 1e-4f, 1e-3f, 2e-3f, 1e-2f, 0.5f}) {
            const float yaw = static_cast<float>(whole) + offset;
            check(Quaternion::Euler(0, yaw, 0));
            check(Quaternion::Euler(12, yaw, -7));
        }
    }
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    // Components from -2 to 2 make the quaternions mostly unnormalised.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> component(-2.0f, 2.0f);
    for (int i = 0; i < 200000; ++i)
        check(Quaternion(component(random), component(random), component(random), component(random)));
    // The degenerate inputs: pitch at either pole, no length, NaN, infinity, and 1e-30, whose
    // square underflows to zero in float.
    for (const Quaternion& q :
         {Quaternion::Euler(90, 30, 0), Quaternion::Euler(-90, 75, 20), Quaternion(0, 0, 0, 0),
          Quaternion(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1),
          Quaternion(std::numeric_limits<float>::infinity(), 0, 0, 1), Quaternion(1e-30f, 0, 0, 0)})
        check(q);
}

}  // namespace
}  // namespace fox::matchnet::testing
