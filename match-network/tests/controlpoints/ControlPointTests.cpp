/*
 * Fixes the wire format of control point records and the identity rules of their defenders.
 * Expected bytes are written as hex through the WireBytes helpers, and most are also read back.
 * Field order, union keys and number formats are part of the protocol, so a failing byte string
 * means that the other side would read something different.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/ControlPointState.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/tests/WireBytes.h"
#include "platform/codec/MessagePackSerializationException.h"

namespace fox::matchnet::protocol {
namespace {

using test::Id;
using test::Read;
using test::Wire;

using Descriptor = std::shared_ptr<IControlPointStateDescriptor>;

// Each descriptor is a pair of union key and record: "92 01 91 02" is key 1 with the one-field
// record [2]. Team 200 takes two bytes, cc c8, because single-byte integers end at 127.
TEST(StateDescriptorTest, UnionBytesAndTexts) {
    struct Case {
        Descriptor descriptor;
        const char* bytes;
        const char* text;
    } cases[] = {
        {std::make_shared<NeutralStateDescriptor>(), "92 00 90", "NeutralState"},
        {std::make_shared<OwnedByTeamStateDescriptor>(2), "92 01 91 02", "Owned by team: 2"},
        {std::make_shared<CapturedByTeamStateDescriptor>(200), "92 02 91 cc c8", "Captured by team: 200"},
        {std::make_shared<AttackedByTeamStateDescriptor>(1, 0), "92 03 92 01 00",
         "Captured by team: 1. Attacked by 0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wire(c.descriptor), c.bytes);
        auto back = Read<IControlPointStateDescriptor>(c.bytes);
        ASSERT_NE(back, nullptr) << c.bytes;
        EXPECT_EQ(dynamic_cast<rt::Object&>(*back).ToString(), c.text);
    }
    // Key 4 belongs to no descriptor, and it reads as null instead of throwing.
    EXPECT_EQ(Read<IControlPointStateDescriptor>("92 04 91 01"), nullptr);
}

TEST(ControlPointStateTest, NewStateWrittenAtOnce) {
    // Five fields: id 2, an empty defender list, a float zero in five bytes, an integer zero, and
    // nil for the missing descriptor.
    EXPECT_EQ(Wire(ControlPointState(2)), "95 02 90 ca 00 00 00 00 00 c0");
}

TEST(ControlPointStateTest, MissingKeysGiveZeroValues) {
    // The array has one element, so only the id is present and the other four fields take their
    // zero values. The defenders are then null, unlike the empty list of a newly made state.
    auto state = Read<ControlPointState>("91 05");
    EXPECT_EQ(state->ControlPointId, 5);
    EXPECT_TRUE(state->Defenders.IsNull());
    EXPECT_EQ(state->CurrentCapturePoints, 0.0f);
    EXPECT_EQ(state->CoolDawnPoints, 0);
    EXPECT_EQ(state->CurrentStateDescriptor, nullptr);
}

TEST(ControlPointStateTest, DefendersKeepTheirOrder) {
    ControlPointState state(1);
    state.Defenders->insert(std::make_shared<Defender>(Id(21), 1));
    state.Defenders->insert(std::make_shared<Defender>(Id(3), 0));
    state.CurrentStateDescriptor = std::make_shared<OwnedByTeamStateDescriptor>(1);
    // The defenders [[21], 1] and [[3], 0] stay in insertion order, not sorted by id. The last
    // four bytes are the descriptor, key 1 with team 1.
    const std::string bytes = "95 01 92 92 91 15 01 92 91 03 00 ca 00 00 00 00 00 92 01 91 01";
    EXPECT_EQ(Wire(state), bytes);
    EXPECT_EQ(Wire(Read<ControlPointState>(bytes)), bytes);
}

// Equality compares the id object by reference, while the hash uses the number inside it. Equal
// defenders thus still share a hash, but a shared hash does not make them equal.
TEST(DefenderTest, EqualByIdObjectHashedByValue) {
    auto shared = Id(21);
    Defender a(Id(21), 1), b(Id(21), 1), c(shared, 1), d(shared, 1), e(shared, 0);
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // 21 * 397 is 8337, and the exclusive or with team 1 gives 8336.
    EXPECT_EQ(a.GetHashCode(), 21 * 397 ^ 1);
    EXPECT_TRUE(c.Equals(&d));
    EXPECT_FALSE(c.Equals(&e));
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));
    ControlPointState state(1);
    state.Defenders->insert(std::make_shared<Defender>(Id(21), 1));
    state.Defenders->insert(std::make_shared<Defender>(Id(21), 1));
    // Same id and team, but separate id objects, so the set keeps both.
    EXPECT_EQ(state.Defenders->size(), 2u);
}

TEST(DefenderTest, HashWrapsAndNeedsAnId) {
    // The product wraps to 32 bits, giving 2147483251; it is formed unsigned here because signed
    // overflow would be undefined.
    EXPECT_EQ(Defender(Id(0x7fffffff), 0).GetHashCode(), static_cast<std::int32_t>(0x7fffffffu * 397u));
    EXPECT_THROW(Defender(nullptr, 1).GetHashCode(), rt::NullReferenceException);
}

}  // namespace
}  // namespace fox::matchnet::protocol
