/*
 * Pins the MessagePack form of match events, which travel as a two-element array of a type key and
 * the event's own array. Events are written and read through the IEventData interface, so the key
 * alone decides which class comes back. Short arrays, null bodies and unknown keys are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "match-network/tests/WireBytes.h"
#include "platform/codec/MessagePackSerializationException.h"

namespace fox::matchnet::protocol {
namespace {

using test::Id;
using test::Read;
using test::Wire;

using Event = std::shared_ptr<IEventData>;

TEST(EventTest, SuicideIsItsOwnVictim) {
    // Held as the interface type, because the key is written for the interface and not for the
    // concrete class.
    Event suicide = std::make_shared<SuicideEvent>(Id(7));
    EXPECT_EQ(Wire(suicide), "92 01 91 91 07");
    auto back = Read<IEventData>("92 01 91 91 07");
    EXPECT_EQ(back->GetAuthorIntId()->Id, 7);
    EXPECT_EQ(back->GetVictimIntId()->Id, 7);
}

TEST(EventTest, DefaultEventHasNoUnits) {
    EXPECT_EQ(Wire(Event(std::make_shared<DefaultEvent>())), "92 02 90");
    auto back = Read<IEventData>("92 02 90");
    EXPECT_EQ(back->GetAuthorIntId(), nullptr);
    EXPECT_EQ(back->GetVictimIntId(), nullptr);
}

TEST(EventTest, WeaponKillWithoutWeapon) {
    // The victim's id comes before the author's: 3, then 12. The weapon is null here and must come
    // back as an empty optional, not as 0.
    auto back = Read<IEventData>("92 00 94 c0 91 03 91 0c c3");
    auto* kill = dynamic_cast<WeaponKillEvent*>(back.get());
    ASSERT_NE(kill, nullptr);
    EXPECT_FALSE(kill->WeaponId.has_value());
    EXPECT_EQ(kill->GetVictimIntId()->Id, 3);
    EXPECT_EQ(kill->GetAuthorIntId()->Id, 12);
    EXPECT_TRUE(kill->IsTeamKill);
    // An array that ends early is accepted, and the fields it lacks keep their defaults.
    auto shorter = Read<IEventData>("92 00 91 05");
    EXPECT_EQ(dynamic_cast<WeaponKillEvent&>(*shorter).WeaponId, 5);
    EXPECT_EQ(shorter->GetVictimIntId(), nullptr);
}

TEST(EventTest, BadUnionValues) {
    // Caught by hand, since EXPECT_THROW would not check the message.
    try {
        Read<IEventData>("92 00 c0");
        ADD_FAILURE();
    } catch (const platform::MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
    try {
        Read<IEventData>("93 00 90 90");
        ADD_FAILURE();
    } catch (const platform::MessagePackSerializationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Invalid Union data was detected. Type:global::GameServerProtocol.Sources.Events.IEventData");
    }
    // An unknown key gives null instead of an exception, but its body is still skipped. The count
    // of 5 stops right before the trailing ff, so a reader could carry on with the next value.
    std::size_t read = 0;
    auto bytes = test::Bytes("92 05 92 01 02 ff");
    EXPECT_EQ(platform::MessagePackSerializer::Deserialize<IEventData>(bytes, read), nullptr);
    EXPECT_EQ(read, 5u);
}

}  // namespace
}  // namespace fox::matchnet::protocol
