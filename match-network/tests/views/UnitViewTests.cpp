/*
 * Runs a unit's network record through both ends: the owner's controller writes it, the remote
 * copy's controller reads it, and the tests check the items in between or the state they leave.
 * The fixture gives the two units separate clients and buses, so they are connected just by the
 * items a test carries from Write to Read. A full record has ten items: velocity, position, yaw,
 * running, five animator floats as bytes, and a word of flags. Reload is special among the flags,
 * as it raises a signal on the remote's bus. Further tests cover the byte codings, destroyed
 * parts, the set-up and the sync controllers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "match-network/tests/views/UnitViewTestSupport.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/views/ReloadGunAnimatorSignal.h"
#include "match-network/views/RigidbodySyncController.h"
#include "match-network/views/TransformSyncController.h"

namespace fox::matchnet::testing {
namespace {

using platform::room::RoomStream;
using platform::room::StreamBuffer;
using platform::room::StreamItem;
using platform::room::StreamVector3;
using platform::room::ViewMessageInfo;

constexpr std::int32_t kUnitView = 1001;

// One unit as its owner (actor 1) and as another client (actor 2) sees it.
class UnitViewTest : public core::testing::CoreEngineTest {
protected:
    UnitViewTest() {
        ownerClient_->localActor = 1;
        remoteClient_->localActor = 2;
        // Entered by hand, because the remote client never claims the view. The owner's client
        // gets its entry through the claim made during its set-up.
        remoteClient_->owners[kUnitView] = 1;
        owner_ = MakeUnit("Owner", 12, kUnitView, 1, ownerClient_, ownerBus_);
        remote_ = MakeUnit("Remote", 12, kUnitView, 1, remoteClient_, remoteBus_);
        // Listens on the remote's bus alone and copies each signal, so a test can check count and
        // fields after the read.
        remoteBus_->Subscribe<ReloadGunAnimatorSignal>(
            [this](const ReloadGunAnimatorSignal& s) { reloads_.push_back(s); }, this);
    }

    // An empty result means that the controller wrote nothing at all, not even the movement part.
    std::vector<StreamItem> Write() {
        RoomStream stream = RoomStream::ForWriting();
        owner_.controller->OnPhotonSerializeView(stream, ViewMessageInfo{1, kUnitView, 0});
        return stream.TakeItems().ToItems();
    }
    // The send time is 0, so the remote client's serverTime is the message's age in milliseconds.
    // This goes straight to the controller, past the view's check of the sender.
    void Read(std::vector<StreamItem> items) {
        RoomStream stream = RoomStream::ForReading(std::move(items));
        remote_.controller->OnPhotonSerializeView(stream, ViewMessageInfo{1, kUnitView, 0});
    }
    static std::int16_t Flags(std::initializer_list<int> bits) {
        // Each number is a bit position: {1, 9} gives 2 + 512 = 514. The highest flag in use is
        // bit 9, so the sum fits a signed 16-bit value.
        int v = 0;
        for (int b : bits) v |= 1 << b;
        return static_cast<std::int16_t>(v);
    }
    // A record of the owner's kind with the given flags.
    std::vector<StreamItem> Record(std::int16_t flags) {
        // 127 is the byte that a float of 0 is sent as, so the five animator floats are at rest.
        return {StreamVector3{},   StreamVector3{},
                std::int16_t{0},   false,
                std::uint8_t{127}, std::uint8_t{127},
                std::uint8_t{127}, std::uint8_t{127},
                std::uint8_t{127}, flags};
    }

    std::shared_ptr<FakeRoomClient> ownerClient_ = std::make_shared<FakeRoomClient>();
    std::shared_ptr<FakeRoomClient> remoteClient_ = std::make_shared<FakeRoomClient>();
    std::shared_ptr<core::SignalBus> ownerBus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::SignalBus> remoteBus_ = std::make_shared<core::SignalBus>();
    TestUnit owner_, remote_;
    std::vector<ReloadGunAnimatorSignal> reloads_;
};

TEST_F(UnitViewTest, TheOwnerWritesTenItemsInOrder) {
    owner_.root->transform()->SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 359.9f, 0));
    owner_.root->GetComponent<engine::CharacterController>()->set_velocity({4, 0, -1});
    owner_.move->IsRunning = true;
    owner_.animator->SetBool("Knife_Activate", true);
    owner_.animator->SetBool("IsRunning", true);
    const std::vector<StreamItem> items = Write();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0], StreamItem(StreamVector3{4, 0, -1}));
    const auto& position = std::get<StreamVector3>(items[1]);
    EXPECT_NEAR(position.x, 1, 1e-5f);
    EXPECT_NEAR(position.y, 2, 1e-5f);
    EXPECT_NEAR(position.z, 3, 1e-5f);
    // Truncated, not rounded: 359.9 would round to 360.
    EXPECT_EQ(items[2], StreamItem(std::int16_t{359}));
    EXPECT_EQ(items[3], StreamItem(true));
    // The floats were left at 0, which encodes as (0 + 1) * 0.5 * 255 = 127.5, truncated to 127.
    for (int i = 4; i < 9; ++i) EXPECT_EQ(items[i], StreamItem(std::uint8_t{127})) << i;
    // A flag's bit is its place in _BoolForSync: 1 for Knife_Activate and 9 for IsRunning. Running
    // travels twice, here from the animator and as item 3 from the move data, so the two can
    // differ.
    EXPECT_EQ(items[9], StreamItem(Flags({1, 9})));
}

TEST_F(UnitViewTest, AnimatorFloatsTravelAsOneByteEach) {
    struct Case {
        const char* parameter;
        float value;
        std::uint8_t sent;
    };
    // Listed in the order sent, since the loop below matches case i to item 4 + i. The 5 is
    // clamped to 1 and gives 255; -0.5 gives 0.5 * 0.5 * 255 = 63.75, cut to 63.
    const Case cases[] = {{"Input", 0, 127},
                          {"Horizontal", -1, 0},
                          {"Vertical", 1, 255},
                          {"RotationXInput", 5, 255},
                          {"RotationVertical", -0.5f, 63}};
    for (const Case& c : cases) owner_.animator->SetFloat(c.parameter, c.value);
    const std::vector<StreamItem> items = Write();
    ASSERT_EQ(items.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(items[4 + i], StreamItem(cases[i].sent)) << cases[i].parameter;
}

TEST_F(UnitViewTest, TheRemoteReadsMovementAndEasesTheFloatsTowardTheTargets) {
    owner_.root->transform()->set_position({5, 0, 7});
    owner_.root->GetComponent<engine::CharacterController>()->set_velocity({1, 0, 0});
    owner_.move->IsRunning = true;
    owner_.animator->SetFloat("Vertical", 1);
    owner_.animator->SetFloat("Horizontal", -1);
    remoteClient_->serverTime = 250;  // the message is 250 ms old
    Read(Write());
    EXPECT_EQ(remote_.Movement()->DeserializedPosition(), engine::Vector3(5, 0, 7));
    EXPECT_EQ(remote_.Movement()->DeserializedVelocity(), engine::Vector3(1, 0, 0));
    // 250 ms at 1 m/s along x puts the unit 0.25 m ahead of the received 5.
    EXPECT_EQ(remote_.Movement()->LagExtrapolationPos(), engine::Vector3(5.25f, 0, 7));
    EXPECT_TRUE(remote_.move->IsRunning);
    // The floats are not set at once but eased over 0.1 s.
    EXPECT_EQ(remote_.animator->GetFloat("Vertical"), 0.0f);
    float previous = 0;
    // Six frames of 1/60 s make up the 0.1 s of easing, and each must bring the value strictly
    // closer; a jump to the target in the first frame would fail at the second.
    for (int frame = 0; frame < 6; ++frame) {
        step().Step(1.0 / 60.0);
        const float now = remote_.animator->GetFloat("Vertical");
        EXPECT_GT(now, previous) << frame;
        previous = now;
    }
    step().StepFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(remote_.animator->GetFloat("Vertical"), 1.0f, 0.01f);
    EXPECT_NEAR(remote_.animator->GetFloat("Horizontal"), -1.0f, 0.01f);
    // 127 decodes to a little below zero.
    EXPECT_NEAR(remote_.animator->GetFloat("Input"), -0.004f, 0.001f);
}

TEST_F(UnitViewTest, FlagsButReloadAreSetAndAReloadFiresOncePerRisingEdge) {
    // Bits 1 and 3 are left out: Knife_Activate shows that a clear bit stays clear, and 3 is
    // Reload, tested below.
    Read(Record(Flags({0, 2, 4, 5, 6, 7, 8, 9})));
    for (const char* flag : {"IsPartialReloading", "Heal_Activate", "Grenade_Select", "ClipIsFull",
                             "IsCrouching", "IsAiming", "Tackle", "IsRunning"})
        EXPECT_TRUE(remote_.animator->GetBool(flag)) << flag;
    EXPECT_FALSE(remote_.animator->GetBool("Knife_Activate"));

    Read(Record(Flags({3})));  // clear -> set
    ASSERT_EQ(reloads_.size(), 1u);
    EXPECT_EQ(reloads_[0].Data->Id, 12);
    EXPECT_FALSE(reloads_[0].BlockerKey.has_value());
    EXPECT_FALSE(reloads_[0].IsPartial);
    Read(Record(Flags({3})));  // set -> set
    EXPECT_EQ(reloads_.size(), 1u);
    // A record with the bit clear arms the edge again; without it the next one would be set to set
    // and fire nothing.
    Read(Record(Flags({})));
    Read(Record(Flags({3})));
    EXPECT_EQ(reloads_.size(), 2u);
    // One log line for each signal, and none for the record that held the bit.
    EXPECT_EQ(log().Lines(engine::LogType::Log),
              (std::vector<std::string>{"Fire reload for: 12", "Fire reload for: 12"}));
    // The animator's own "Reload" is never driven by the stream.
    EXPECT_FALSE(remote_.animator->GetBool("Reload"));
    // Each record carries the whole set of flags, so IsAiming from the first one was cleared by
    // the records after it.
    EXPECT_FALSE(remote_.animator->GetBool("IsAiming"));
}

// Flags go onto the animator in bit order, so what a reload's handler sees is the flags before
// "Reload" set and those after it not yet, whether or not a record fires one.
TEST_F(UnitViewTest, AReloadSeesTheFlagsBeforeItAndNotThoseAfter) {
    // Each entry is what the handler saw at the moment of the signal: Heal_Activate, bit 2, which
    // comes before Reload at bit 3, and IsAiming, bit 7, which comes after it.
    std::vector<std::pair<bool, bool>> seen;
    remoteBus_->Subscribe<ReloadGunAnimatorSignal>(
        [this, &seen](const ReloadGunAnimatorSignal&) {
            seen.emplace_back(remote_.animator->GetBool("Heal_Activate"),
                              remote_.animator->GetBool("IsAiming"));
        },
        &seen);
    Read(Record(Flags({2, 3, 7})));
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(remote_.animator->GetBool("IsAiming"));
    Read(Record(Flags({3, 6})));  // no rising edge: the flags all the same
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(remote_.animator->GetBool("Heal_Activate"));
    EXPECT_FALSE(remote_.animator->GetBool("IsAiming"));
    EXPECT_TRUE(remote_.animator->GetBool("IsCrouching"));
    // Clears the reload bit, so that the next record is a rising edge, and leaves IsAiming set.
    // When that record fires, bit 2 is already written as false while bit 7 still shows the old
    // true, hence {false, true}.
    Read(Record(Flags({7})));
    Read(Record(Flags({3})));
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
    EXPECT_EQ(reloads_.size(), 2u);
    // The handler holds a reference to the local list, so it has to go before the list does. The
    // key is the list's address, which leaves the fixture's own subscription in place.
    remoteBus_->UnSubscribe<ReloadGunAnimatorSignal>(&seen);
}

TEST_F(UnitViewTest, TheOwnerNeverSmoothsItsOwnUnit) {
    // A stale record reaching the owner leaves targets behind, but its frames do not apply them.
    RoomStream stream = RoomStream::ForReading(Record(Flags({})));
    owner_.controller->OnPhotonSerializeView(stream, ViewMessageInfo{2, kUnitView, 0});
    // A smoother exists once an animator part has been read, so this proves that the record was
    // taken in and the next check is not passed for lack of a target.
    ASSERT_NE(owner_.AnimatorPart()->Smoother(0), nullptr);
    owner_.animator->SetFloat("Input", 0.5f);
    step().StepFrames(10, 1.0 / 60.0);
    // The record's target for Input is about -0.004, so any easing would have pulled the value
    // away from 0.5.
    EXPECT_EQ(owner_.animator->GetFloat("Input"), 0.5f);
    EXPECT_TRUE(owner_.root->GetComponent<SpeedProvider>()->IsMine);
    EXPECT_FALSE(remote_.root->GetComponent<SpeedProvider>()->IsMine);
}

// Once from the room facts the clients keep and once as from clients that are asked for them.
TEST_F(UnitViewTest, WithOnePlayerOrAnUnspawnedUnitNothingIsWrittenOrRead) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "kept");
        if (asked) {
            // There is no way back to kept facts, so the pass that uses them has to come first.
            ownerClient_->AskForFacts();
            remoteClient_->AskForFacts();
        }
        ownerClient_->SetPlayers(1);
        EXPECT_TRUE(Write().empty());
        ownerClient_->SetPlayers(2);
        // Two players but not in the room: each condition is broken by itself, with the others
        // met.
        ownerClient_->inRoom = false;
        EXPECT_TRUE(Write().empty());
        ownerClient_->inRoom = true;
        owner_.spawned->IsSpawned = false;
        EXPECT_TRUE(Write().empty());
        owner_.spawned->IsSpawned = true;
        EXPECT_EQ(Write().size(), 10u);

        // The flags hold a reload and IsAiming, so a read that slipped through would show in the
        // signals, the animator and the position alike.
        std::vector<StreamItem> record = Record(Flags({3, 7}));
        record[0] = StreamVector3{1, 0, 0};
        record[1] = StreamVector3{2, 0, 0};
        remoteClient_->SetPlayers(1);
        Read(record);
        remoteClient_->SetPlayers(2);
        remoteClient_->inRoom = false;
        Read(record);
        remoteClient_->inRoom = true;
        EXPECT_TRUE(reloads_.empty());
        EXPECT_FALSE(remote_.animator->GetBool("IsAiming"));
        EXPECT_EQ(remote_.Movement()->DeserializedPosition(), engine::Vector3(0, 0, 0));

        // The message's age is the room's clock now against its send time (0).
        remoteClient_->serverTime = 250;
        Read(record);
        EXPECT_TRUE(remote_.animator->GetBool("IsAiming"));
        // The ignored reads must not have stored the reload bit either; had they done so, this
        // would be set to set and no signal would come.
        EXPECT_EQ(reloads_.size(), 1u);
        EXPECT_EQ(remote_.Movement()->LagExtrapolationPos(), engine::Vector3(2.25f, 0, 0));
        // Undoes the pass for the next one: the empty flags clear the stored reload bit, so that
        // it can rise again, and the zero position is what the next pass expects after its ignored
        // reads.
        remote_.animator->SetBool("IsAiming", false);
        reloads_.clear();
        Read(Record(0));
    }
}

TEST_F(UnitViewTest, ARecordWithoutItsAnimatorPartLeavesTheAnimatorAlone) {
    remote_.animator->SetBool("IsAiming", true);
    // The record ends after the four movement items. They are applied, while the flags keep their
    // values and no smoother is created.
    Read({StreamVector3{1, 0, 0}, StreamVector3{2, 0, 0}, std::int16_t{90}, true});
    EXPECT_EQ(remote_.Movement()->DeserializedPosition(), engine::Vector3(2, 0, 0));
    EXPECT_EQ(remote_.Movement()->DeserializedRotation(), 90.0f);
    EXPECT_TRUE(remote_.animator->GetBool("IsAiming"));
    EXPECT_EQ(remote_.AnimatorPart()->Smoother(0), nullptr);

    // Out of step: no movement block where one is due, and an animator part of the wrong kind.
    Read({std::int16_t{5}, std::uint8_t{1}});
    // Its four movement items are well formed and carry the zero position checked next; the int32
    // stands where the first float's byte is due.
    Read({StreamVector3{}, StreamVector3{}, std::int16_t{0}, false, std::int32_t{7}});
    EXPECT_EQ(remote_.Movement()->DeserializedPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(remote_.animator->GetBool("IsAiming"));
    EXPECT_EQ(remote_.AnimatorPart()->Smoother(0), nullptr);
    EXPECT_TRUE(reloads_.empty());
}

// The controller writes the record in one go and reads a whole one in one go; the processors' own
// item-by-item calls must give the same items and leave the same state.
TEST_F(UnitViewTest, TheWholeRecordPathIsTheProcessorsItemByItem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        engine::Vector3 position;
        float yaw;
        float input;
        std::vector<const char*> flags;
        std::int32_t serverTime;
    };
    // The order matters, as the remote units keep their state between cases: the held reload
    // follows the rising one and must fire nothing, and the block at 20000 m is dropped, leaving
    // the movement state of the case before.
    const Case cases[] = {{"plain", {5, 0, 7}, 123.4f, 0.7f, {"IsAiming", "IsRunning"}, 250},
                          {"whole degree, NaN float", {1, 2, 3}, 90.0f, nan, {}, 0},
                          {"reload rising", {0, 0, 1}, 359.9f, -2.0f, {"Reload", "Heal_Activate"}, 900},
                          {"reload held", {0, 0, 1}, 10.0f, 1.0f, {"Reload"}, 5},
                          {"far off: dropped", {2e4f, 0, 0}, 0.0f, 0.5f, {"Tackle"}, 40}};
    // A second reader on the same client and bus. It needs a view id of its own, because the fake
    // client keeps one observer for each id.
    TestUnit itemByItem = MakeUnit("ItemByItem", 12, 1002, 1, remoteClient_, remoteBus_);
    remoteClient_->owners[1002] = 1;
    // Sent at 30, so the first case is 250 - 30 = 220 ms old, while server times of 0 and 5 lie
    // before the send time and count as no lag.
    const ViewMessageInfo info{1, kUnitView, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner_.root->transform()->SetPositionAndRotation(c.position, engine::Quaternion::Euler(0, c.yaw, 0));
        owner_.root->GetComponent<engine::CharacterController>()->set_velocity({1, 0, -2});
        // Flipped for each case, so a flag left over from the record before does not pass for a
        // new one.
        owner_.move->IsRunning = !owner_.move->IsRunning;
        owner_.animator->SetFloat("Input", c.input);
        for (const char* flag : AnimatorNetworkProcessor::_BoolForSync) owner_.animator->SetBool(flag, false);
        for (const char* flag : c.flags) owner_.animator->SetBool(flag, true);
        remoteClient_->serverTime = c.serverTime;

        StreamBuffer whole, oneByOne;
        RoomStream writing = RoomStream::ForWriting(whole);
        owner_.controller->OnPhotonSerializeView(writing, info);
        RoomStream writingEach = RoomStream::ForWriting(oneByOne);
        // The processors append in list order, which has to be the record's order for the two
        // buffers to be equal.
        for (NetworkProcessor* processor : owner_.controller->NetworkProcessors())
            processor->Serialize(writingEach, info);
        ASSERT_EQ(whole.size(), 10u);
        EXPECT_EQ(whole, oneByOne);

        RoomStream reading = RoomStream::ForReading(whole);
        remote_.controller->OnPhotonSerializeView(reading, info);
        RoomStream readingEach = RoomStream::ForReading(whole);
        for (NetworkProcessor* processor : itemByItem.controller->NetworkProcessors())
            processor->Deserialize(readingEach, info);
        // The record must be used up to its end, also when its movement block is dropped.
        EXPECT_FALSE(reading.HasNext());
        MovementNetworkProcessor *fast = remote_.Movement(), *slow = itemByItem.Movement();
        EXPECT_EQ(fast->DeserializedPosition(), slow->DeserializedPosition());
        EXPECT_EQ(fast->DeserializedVelocity(), slow->DeserializedVelocity());
        EXPECT_EQ(fast->DeserializedRotation(), slow->DeserializedRotation());
        EXPECT_EQ(fast->LagExtrapolationPos(), slow->LagExtrapolationPos());
        EXPECT_EQ(fast->NormalizedLag(), slow->NormalizedLag());
        EXPECT_EQ(remote_.move->IsRunning, itemByItem.move->IsRunning);
        for (std::size_t i = 0; i < AnimatorNetworkProcessor::kFloatCount; ++i)
            EXPECT_EQ(remote_.AnimatorPart()->Smoother(i)->Target(),
                      itemByItem.AnimatorPart()->Smoother(i)->Target());
        for (const char* flag : AnimatorNetworkProcessor::_BoolForSync)
            EXPECT_EQ(remote_.animator->GetBool(flag), itemByItem.animator->GetBool(flag)) << flag;
    }
    // Both saw the same rising edge, once.
    EXPECT_EQ(reloads_.size(), 2u);
    // One warning from each reader for the dropped block. The NaN float adds none, as it is sent
    // like a 0.
    EXPECT_EQ(log().Lines(engine::LogType::Warning).size(), 2u);
}

// The codings as plain formulas: clamp, shift, scale and truncate; a NaN as 0. The branch-free forms
// and the table must give exactly these.
TEST(UnitViewCodingTest, TheFactorCodingsAreThePlainFormulas) {
    // A NaN is replaced before the clamp, which would let it through; converting it to an integer
    // is undefined behaviour.
    const auto encoded = [](float value) {
        if (std::isnan(value)) value = 0.0f;
        return static_cast<std::uint8_t>((std::clamp(value, -1.0f, 1.0f) + 1.0f) * 0.5f * 255.0f);
    };
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> values = {std::numeric_limits<float>::quiet_NaN(),
                                 inf,
                                 -inf,
                                 -0.0f,
                                 0.0f,
                                 1.0f,
                                 -1.0f,
                                 std::nextafter(1.0f, 2.0f),
                                 std::nextafter(-1.0f, -2.0f),
                                 1e-30f,
                                 7.0f};
    // Runs from -1.1 to 1.1, past both ends of the clamp, in steps of 0.001. The small shift keeps
    // the inputs off the round thousandths.
    for (int i = -1100; i <= 1100; ++i) values.push_back(static_cast<float>(i) / 1000.0f + 1e-4f);
    // The window moves on by one value at a time, so away from the list's ends a value passes
    // through each place of the array, and a fault in a single place shows.
    for (std::size_t at = 0; at + AnimatorNetworkProcessor::kFloatCount <= values.size(); ++at) {
        std::array<float, AnimatorNetworkProcessor::kFloatCount> in;
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(at), in.size(), in.begin());
        std::array<std::uint8_t, AnimatorNetworkProcessor::kFloatCount> out;
        NetworkUtils::EncodeFactors(in, out);
        for (std::size_t i = 0; i < in.size(); ++i) ASSERT_EQ(out[i], encoded(in[i])) << in[i];
    }
    // Bit patterns are compared, so the match is exact, down to the sign of a zero. Byte 0 gives
    // -1, 255 gives 1 and 127 gives about -0.0039; no byte decodes to exactly 0.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(NetworkUtils::DecodeFactor(static_cast<std::uint8_t>(b))),
                  std::bit_cast<std::uint32_t>(static_cast<float>(b) / 255.0f * 2.0f - 1.0f))
            << b;
}

// The controller keeps raw pointers to the unit's parts: once one is destroyed it must not be touched.
TEST_F(UnitViewTest, ADestroyedPartIsNeverTouched) {
    // Destroys the whole child object, and the animator with it. The record then ends after its
    // four movement items.
    engine::Object::DestroyImmediate(owner_.animator->gameObject());
    const std::vector<StreamItem> movementOnly = Write();
    ASSERT_EQ(movementOnly.size(), 4u);
    engine::Object::DestroyImmediate(owner_.root->GetComponent<engine::CharacterController>());
    owner_.root->transform()->set_position({3, 0, 0});
    const std::vector<StreamItem> still = Write();
    ASSERT_EQ(still.size(), 4u);
    // Without the character controller the velocity is sent as zero, while the position still
    // comes from the root's transform.
    EXPECT_EQ(still[0], StreamItem(StreamVector3{0, 0, 0}));

    // A reload's handler that destroys the remote's animator: the flags after "Reload" go nowhere.
    remoteBus_->Subscribe<ReloadGunAnimatorSignal>(
        [this](const ReloadGunAnimatorSignal&) {
            // Destroys the animator in the middle of a record: bit 7 has yet to be written when
            // the signal for bit 3 is raised.
            engine::Object::DestroyImmediate(remote_.animator->gameObject());
        },
        &remote_);
    Read(Record(Flags({3, 7})));
    EXPECT_EQ(reloads_.size(), 1u);
    // Later records must cope as well: a full one, whose animator part has no target any more, and
    // one of movement alone, which is still applied.
    Read(Record(Flags({7})));
    Read({StreamVector3{}, StreamVector3{4, 0, 0}, std::int16_t{0}, false});
    EXPECT_EQ(remote_.Movement()->DeserializedPosition(), engine::Vector3(4, 0, 0));
    remoteBus_->UnSubscribe<ReloadGunAnimatorSignal>(&remote_);
    // Has no check after it: the frames must simply pass without the easing reaching the destroyed
    // animator.
    step().StepFrames(3, 1.0 / 60.0);
}

TEST_F(UnitViewTest, TheSetUpObservesTheControllerAloneAndClaimsTheOwnersView) {
    auto* view = owner_.root->GetComponent<PhotonView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ViewID(), kUnitView);
    // The view knows the controller and nothing else; movement and animator are reached through
    // it.
    EXPECT_EQ(view->ObservedComponents(), (std::vector<engine::Component*>{owner_.controller}));
    EXPECT_EQ(view->Synchronization, ViewSynchronization::UnreliableOnChange);
    EXPECT_EQ(view->OwnershipTransfer, OwnershipOption::Takeover);
    // The claim is made where the local actor is the unit's owner, and once. A claim by the remote
    // would take the view away from actor 1.
    EXPECT_EQ(ownerClient_->claims, (std::vector<std::int32_t>{kUnitView}));
    EXPECT_TRUE(remoteClient_->claims.empty());
    EXPECT_EQ(ownerClient_->views.at(kUnitView), view);
    auto photon = owner_.data->GetData<shared::protocol::PhotonData>();
    ASSERT_EQ(photon->PhotonViews->size(), 1u);
    auto recorded = std::dynamic_pointer_cast<CharacterNetworkControllerView>(photon->PhotonViews->at(0));
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->Controller.get(), owner_.controller);

    // A second set-up of the same object says so and adds one all the same.
    UnitPhotonProcessor processor(ownerClient_, std::make_shared<SyncSettings>());
    // The return value and the count below show that the error is a report and does not stop the
    // set-up.
    EXPECT_NE(processor.SetupPhotonView(owner_.root, *owner_.data, ownerBus_), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "CharacterNetworkController is already exist!!! for Owner"));
    EXPECT_EQ(owner_.root->GetComponents<CharacterNetworkController>().size(), 2u);

    engine::Object::DestroyImmediate(owner_.root);
    // The data model outlives the object: the record is still held here, but its reference reads
    // as null once the controller is destroyed.
    EXPECT_EQ(recorded->Controller.get(), nullptr);
}

TEST_F(UnitViewTest, TheViewTakesStateFromItsOwnerOnly) {
    auto* view = remote_.root->GetComponent<PhotonView>();
    RoomStream stranger = RoomStream::ForReading(Record(Flags({7})));
    // Goes through the view and not through Read, because it is the view that compares the sender
    // with the owner: actor 3 is turned away, actor 1 let through with the same flags.
    view->OnSerializeView(stranger, ViewMessageInfo{3, kUnitView, 0});
    EXPECT_FALSE(remote_.animator->GetBool("IsAiming"));
    RoomStream fromOwner = RoomStream::ForReading(Record(Flags({7})));
    view->OnSerializeView(fromOwner, ViewMessageInfo{1, kUnitView, 0});
    EXPECT_TRUE(remote_.animator->GetBool("IsAiming"));
}

TEST_F(UnitViewTest, EnablingClearsTheReceivedStateToTheUnitsPose) {
    Read({StreamVector3{1, 0, 0}, StreamVector3{2, 0, 0}, std::int16_t{90}, true});
    remote_.root->transform()->SetPositionAndRotation({3, 4, 5}, engine::Quaternion::Euler(0, 30, 0));
    // Switching off and on runs the enabling step after the pose was changed, so the received {2,
    // 0, 0} and yaw 90 must give way to the new pose. Otherwise the copy would be pulled back to
    // the old target.
    remote_.controller->set_enabled(false);
    remote_.controller->set_enabled(true);
    EXPECT_EQ(remote_.Movement()->DeserializedPosition(), remote_.root->transform()->position());
    EXPECT_EQ(remote_.Movement()->DeserializedVelocity(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(remote_.Movement()->DeserializedRotation(), 30.0f, 1e-3f);
}

TEST_F(UnitViewTest, SyncControllersPlaceTransformsDirectlyAndBodiesThroughTheStep) {
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    TransformSyncController byTransform(plain->transform());
    byTransform.SetPosition({1, 2, 3});
    byTransform.SetRotation(engine::Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(byTransform.GetPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(byTransform.GetRotation().eulerAngles().y, 45.0f, 1e-3f);

    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::SphereCollider>();
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->set_isKinematic(true);
    RigidbodySyncController byBody(body);
    byBody.SetPosition({0, 0, 4});
    byBody.SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The move is pending until physics runs, so the old position is read back; the transform
    // controller above shows its change at once.
    EXPECT_EQ(byBody.GetPosition(), engine::Vector3(0, 0, 0));
    // A frame as long as the fixed time step, so that physics runs and carries out the move.
    step().Step(engine::Time::fixedDeltaTime());
    EXPECT_EQ(byBody.GetPosition(), engine::Vector3(0, 0, 4));
    EXPECT_NEAR(byBody.GetRotation().eulerAngles().y, 90.0f, 1e-3f);

    engine::Object::DestroyImmediate(ball);
    // The body is gone while the controller still refers to it. Zero is the answer then, and not
    // the last position, {0, 0, 4}.
    EXPECT_EQ(byBody.GetPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace fox::matchnet::testing
