/*
 * Drives two room clients against one ENet room host on loopback and checks how state set on a
 * unit at its owner shows up on the copy at the other client. JoinBoth brings both clients into
 * one room and builds the four units, so a test calls it before it touches any of them. Drive then
 * writes state to an owner's unit, Frame carries it across, and ExpectCopy compares the copy with
 * the owner. Time moves only through Frame, which steps the engine first and then services both
 * clients and the host.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/tests/CoreEngineTest.h"
#include "match-network/tests/views/UnitViewTestSupport.h"
#include "match-network/views/ReloadGunAnimatorSignal.h"
#include "peers/room/EnetRoomHost.h"
#include "platform/room/EnetRoomLink.h"

namespace fox::peers::room {
namespace {

using matchnet::testing::MakeUnit;
using matchnet::testing::TestUnit;
using namespace platform::room;

// A view number ties an owner's unit to its copy, so both clients must build the same unit with
// the same number.
constexpr std::int32_t kViewOfA = 1001;
constexpr std::int32_t kViewOfB = 2001;

// Two clients on the room server's ENet host on loopback, one unit each, on the engine's stepped
// clock: each builds both units, its own as owner and the other's as a remote copy.
class UnitViewLinkTest : public core::testing::CoreEngineTest {
protected:
    UnitViewLinkTest() {
        std::string error;
        host_ = EnetRoomHost::Start(0, {}, error);
        // EXPECT, because an ASSERT returns from its function and gtest does not allow that in a
        // constructor.
        EXPECT_TRUE(host_) << error;
        a_ = Client("a");
        b_ = Client("b");
    }
    ~UnitViewLinkTest() override {
        a_->Disconnect();
        b_->Disconnect();
    }

    std::shared_ptr<IRoomClient> Client(const std::string& user) {
        // The client's clock is the engine's stepped time in milliseconds, so 0.5 s reads as 500.
        // The lambda holds the fixture, which must outlive the client's use of it.
        std::shared_ptr<IRoomClient> c(MakeEnetRoomClient(
            [this] { return static_cast<std::int64_t>(clock().MonotonicSeconds() * 1000.0); }));
        c->AuthValues().UserId = user;
        return c;
    }
    // One frame of stepped time; the clients and the host get a few rounds of real time inside it, so
    // what was sent is through loopback before the next frame.
    void Frame() {
        step().Step(1.0 / 60.0);
        // One round is not enough: what A sends needs A's Service, then the host's, and is picked
        // up by B's Service only in the round after.
        for (int i = 0; i < 4; ++i) {
            a_->Service();
            b_->Service();
            host_->Service(1);
        }
    }
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. The default of 600 frames is 10 s of stepped time.
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    // An ASSERT that fails here leaves only this function, so each test checks HasFatalFailure
    // before it uses the units.
    void JoinBoth() {
        ASSERT_TRUE(a_->ConnectToMaster("127.0.0.1", host_->Port(), "app", "0.0.1"));
        ASSERT_TRUE(b_->ConnectToMaster("127.0.0.1", host_->Port(), "app", "0.0.1"));
        ASSERT_TRUE(FramesUntil([&] { return a_->IsConnectedAndReady() && b_->IsConnectedAndReady(); }));
        RoomOptions options;
        options.EmptyRoomTtl = 60'000;
        ASSERT_TRUE(a_->CreateRoom("match", options));
        ASSERT_TRUE(FramesUntil([&] { return a_->InRoom(); }));
        ASSERT_TRUE(b_->JoinRoom("match"));
        // A must also count two players, so that it knows of B before the units are built with
        // both actor numbers.
        ASSERT_TRUE(FramesUntil([&] { return b_->InRoom() && a_->Room().ActiveCount() == 2; }));
        const std::int32_t actorA = a_->LocalActorNumber(), actorB = b_->LocalActorNumber();
        // Both ends of a unit get the same name, number, view and owning actor; only the client
        // and the bus differ. aOwn_ and bCopy_ are thus the two ends of view 1001.
        aOwn_ = MakeUnit("A0", 0, kViewOfA, actorA, a_, busA_);
        aCopy_ = MakeUnit("B0", 10, kViewOfB, actorB, a_, busA_);
        bOwn_ = MakeUnit("B0", 10, kViewOfB, actorB, b_, busB_);
        bCopy_ = MakeUnit("A0", 0, kViewOfA, actorA, b_, busB_);
        ASSERT_TRUE(FramesUntil([&] {
            return a_->ViewOwner(kViewOfB) == actorB && b_->ViewOwner(kViewOfA) == actorA &&
                   a_->IsMine(kViewOfA) && b_->IsMine(kViewOfB);
        }));
    }
    // Writes to the owner's components only; the caller runs frames afterwards for the state to
    // reach the copy.
    static void Drive(TestUnit& unit, engine::Vector3 position, float yaw, engine::Vector3 velocity,
                      float input, float vertical) {
        unit.root->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        unit.root->GetComponent<engine::CharacterController>()->set_velocity(velocity);
        unit.move->IsRunning = true;
        unit.animator->SetFloat("Input", input);
        unit.animator->SetFloat("Vertical", vertical);
        unit.animator->SetBool("IsAiming", true);
        unit.animator->SetBool("Tackle", true);
        unit.animator->SetBool("Reload", true);
    }
    static void ExpectCopy(const TestUnit& copy, const TestUnit& own) {
        engine::Transform* root = own.root->transform();
        // Compares the received target, not the copy's transform, which may still be gliding
        // towards it.
        EXPECT_EQ(copy.Movement()->DeserializedPosition(), root->position());
        EXPECT_EQ(copy.Movement()->DeserializedVelocity(),
                  own.root->GetComponent<engine::CharacterController>()->velocity());
        // The yaw travels truncated to whole degrees.
        EXPECT_EQ(copy.Movement()->DeserializedRotation(),
                  static_cast<float>(static_cast<std::int16_t>(root->rotation().eulerAngles().y)));
        EXPECT_TRUE(copy.move->IsRunning);
        EXPECT_TRUE(copy.animator->GetBool("IsAiming"));
        EXPECT_TRUE(copy.animator->GetBool("Tackle"));
        // Drive raised Reload at the owner, yet the copy's flag stays down: the reload shows as a
        // ReloadGunAnimatorSignal on the copy's bus.
        EXPECT_FALSE(copy.animator->GetBool("Reload"));
        EXPECT_FALSE(copy.animator->GetBool("Knife_Activate"));
    }

    // Members go in reverse order: the units first, then the buses and the clients, and the host
    // last.
    std::unique_ptr<EnetRoomHost> host_;
    std::shared_ptr<IRoomClient> a_, b_;
    std::shared_ptr<core::SignalBus> busA_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::SignalBus> busB_ = std::make_shared<core::SignalBus>();
    TestUnit aOwn_, aCopy_, bOwn_, bCopy_;
};

TEST_F(UnitViewLinkTest, EachClientReadsTheOthersUnitWithinTwoSerializationTicks) {
    JoinBoth();
    if (HasFatalFailure()) return;
    int reloadsAtB = 0;
    busB_->Subscribe<matchnet::ReloadGunAnimatorSignal>(
        [&](const matchnet::ReloadGunAnimatorSignal& s) { reloadsAtB += s.Data->Id == 0 ? 1 : 0; }, this);
    Drive(aOwn_, {3, 0, 4}, 90, {1, 0, 0}, 1, -1);
    Drive(bOwn_, {-2, 1, 8}, 200, {0, 0, -2}, 0.5f, 1);

    // Two serialization periods of stepped time (the rate is 10 a second).
    for (int frame = 0; frame < 12; ++frame) Frame();
    ExpectCopy(bCopy_, aOwn_);
    ExpectCopy(aCopy_, bOwn_);
    EXPECT_EQ(bCopy_.Movement()->DeserializedPosition(), engine::Vector3(3, 0, 4));
    // 200 degrees may come back from the quaternion slightly below 200 and be truncated to 199,
    // hence the tolerance of one degree.
    EXPECT_NEAR(aCopy_.Movement()->DeserializedRotation(), 200.0f, 1.0f);
    EXPECT_EQ(reloadsAtB, 1);
    // The owners' own units are never eased.
    EXPECT_EQ(aOwn_.animator->GetFloat("Vertical"), -1.0f);
    EXPECT_EQ(bOwn_.animator->GetFloat("Vertical"), 1.0f);

    // The copies' floats move toward what was sent over the smoothing time.
    const float before = bCopy_.animator->GetFloat("Input");
    EXPECT_GT(before, 0.0f);
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_GT(bCopy_.animator->GetFloat("Input"), before);
    EXPECT_NEAR(bCopy_.animator->GetFloat("Input"), 1.0f, 0.01f);
    EXPECT_NEAR(bCopy_.animator->GetFloat("Vertical"), -1.0f, 0.01f);
    EXPECT_NEAR(aCopy_.animator->GetFloat("Input"), 0.5f, 0.01f);
    EXPECT_NEAR(aCopy_.animator->GetFloat("Vertical"), 1.0f, 0.01f);
    // The 30 extra frames are 0.5 s, or five serialization periods, and none of them raised the
    // reload again.
    EXPECT_EQ(reloadsAtB, 1);
}

TEST_F(UnitViewLinkTest, CopiesGlideToCloseTargetsJumpToFarOnesAndDropNonsense) {
    JoinBoth();
    if (HasFatalFailure()) return;
    // Starts the copy one metre from the target in x alone, well under the jump distance, so x
    // shows the whole glide.
    bCopy_.root->transform()->set_position({1, 0, 1});
    Drive(aOwn_, {2, 0, 1}, 359.9f, {0, 0, 0}, 0, 0);
    for (int frame = 0; frame < 12; ++frame) Frame();
    // 359.9 tells truncation from rounding, which would give 360.
    EXPECT_EQ(bCopy_.Movement()->DeserializedRotation(), 359.0f);
    const float glided = bCopy_.root->transform()->position().x;
    EXPECT_GT(glided, 1.0f);
    EXPECT_LT(glided, 2.0f);
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_NEAR(bCopy_.root->transform()->position().x, 2.0f, 0.02f);
    EXPECT_NEAR(bCopy_.root->transform()->rotation().eulerAngles().y, 359.0f, 0.1f);

    // Five metres or more away: the copy jumps.
    aOwn_.root->transform()->set_position({9, 0, 1});
    // From about x 2 to x 9 is seven metres, which is over the jump distance.
    ASSERT_TRUE(FramesUntil([&] { return bCopy_.Movement()->DeserializedPosition().x == 9.0f; }, 60));
    // Messages arrive after the engine step within a frame, so the copy can act on the new target
    // only in the next one.
    Frame();
    EXPECT_EQ(bCopy_.root->transform()->position(), engine::Vector3(9, 0, 1));

    // A block with a non-finite value is not taken.
    aOwn_.root->transform()->set_position({10, 0, 1});
    aOwn_.root->GetComponent<engine::CharacterController>()->set_velocity(
        {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    // The position moved to x 10 along with the NaN velocity, so a copy still at 9 after four
    // periods shows that the whole block was dropped, not just the bad value.
    for (int frame = 0; frame < 24; ++frame) Frame();
    EXPECT_EQ(bCopy_.Movement()->DeserializedPosition(), engine::Vector3(9, 0, 1));
    EXPECT_EQ(bCopy_.root->transform()->position(), engine::Vector3(9, 0, 1));
}

}  // namespace
}  // namespace fox::peers::room
