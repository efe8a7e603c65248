#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "platform/room/RoomStream.h"
#include "platform/room/RoomWire.h"

namespace fox::platform::room {
namespace {

// One item of every kind, at values whose bits a careless copy would lose.
std::vector<StreamItem> EveryKind() {
    return {true,
            std::uint8_t{255},
            std::int16_t{-32768},
            std::int32_t{-7},
            -0.0f,
            StreamVector3{1.5f, -2.25f, std::numeric_limits<float>::max()},
            std::string("a text"),
            std::string(),
            false};
}

TEST(RoomStreamTest, TypedAndBoxedItemsReadBackTheSameAndThroughTheWire) {
    RoomStream writing = RoomStream::ForWriting();
    writing.SendNext(true);
    writing.SendNext(std::uint8_t{255});
    writing.SendNext(std::int16_t{-32768});
    writing.SendNext(StreamItem(std::int32_t{-7}));
    writing.SendNext(-0.0f);
    writing.SendNext(StreamVector3{1.5f, -2.25f, std::numeric_limits<float>::max()});
    writing.SendNext(std::string("a text"));
    writing.SendNext(StreamItem(std::string()));
    writing.SendNext(false);
    StreamBuffer written = writing.TakeItems();
    EXPECT_EQ(written.ToItems(), EveryKind());
    EXPECT_EQ(written, StreamBuffer::FromItems(EveryKind()));
    EXPECT_TRUE(std::signbit(*written.As<float>(4)));

    // The record goes out in the bytes that item by item gives.
    wire::ViewDataMessage flat, itemByItem;
    wire::ToWire(written, flat.Items);
    for (const StreamItem& item : EveryKind()) itemByItem.Items.push_back(wire::ToWire(item));
    EXPECT_EQ(wire::Encode(flat), wire::Encode(itemByItem));
    std::vector<wire::WireStreamItem>& onWire = flat.Items;
    StreamBuffer back;
    ASSERT_TRUE(wire::FromWire(onWire, back));
    EXPECT_EQ(back, written);

    onWire[3].Type = 7;
    EXPECT_FALSE(wire::FromWire(onWire, back));
}

TEST(RoomStreamTest, AnItemOfAnotherKindIsNotTakenAndTheEndReadsAsNone) {
    RoomStream reading = RoomStream::ForReading({StreamVector3{1, 2, 3}, std::uint8_t{9}});
    EXPECT_EQ(reading.PeekNextType(), StreamItemType::Vector3);
    EXPECT_FALSE(reading.ReceiveNextAs<std::uint8_t>());
    EXPECT_EQ(reading.ReceiveNextAs<StreamVector3>(), (StreamVector3{1, 2, 3}));
    EXPECT_FALSE(reading.ReceiveNextAs<std::int16_t>());
    EXPECT_EQ(reading.ReceiveNext(), StreamItem(std::uint8_t{9}));
    EXPECT_FALSE(reading.HasNext());
    EXPECT_FALSE(reading.ReceiveNextAs<std::uint8_t>());
    EXPECT_FALSE(reading.ReceiveNext());

    // A writing stream reads nothing, a reading one writes nothing.
    RoomStream writing = RoomStream::ForWriting();
    writing.SendNext(std::uint8_t{1});
    EXPECT_FALSE(writing.PeekNextType());
    EXPECT_FALSE(writing.ReceiveNextAs<std::uint8_t>());
    reading.SendNext(std::uint8_t{1});
    EXPECT_EQ(reading.Items().size(), 2u);
}

TEST(RoomStreamTest, ARecordIsTheSameWhenItsBitsAre) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto record = [](float f, const char* text) {
        StreamBuffer b;
        b.Push(f);
        b.Push(std::string(text));
        return b;
    };
    // A NaN that stays is no change; a sign that flips or a text that moves is one.
    EXPECT_EQ(record(nan, "ab"), record(nan, "ab"));
    EXPECT_NE(record(0.0f, "ab"), record(-0.0f, "ab"));
    EXPECT_NE(record(1.0f, "ab"), record(1.0f, "ba"));
    StreamBuffer kinds;
    kinds.Push(std::uint8_t{1});
    StreamBuffer other;
    other.Push(true);
    EXPECT_NE(kinds, other);

    // A reused buffer starts empty.
    StreamBuffer reused = record(1.0f, "ab");
    RoomStream writing = RoomStream::ForWriting(reused);
    EXPECT_TRUE(writing.Items().empty());
}

// Each slot is written whole, padding included: a buffer that held other items compares as a fresh
// one, and every value reads back bit for bit.
TEST(RoomStreamTest, ASlotIsWrittenWholeOverWhatItHeld) {
    const float marked = std::bit_cast<float>(0xFFC0FFEEu);  // a NaN with a payload
    StreamBuffer reused;
    {
        RoomStream before = RoomStream::ForWriting(reused);
        for (int i = 0; i < 6; ++i) before.SendNext(StreamVector3{marked, marked, marked});
    }
    RoomStream writing = RoomStream::ForWriting(reused);
    writing.SendNext(true, std::uint8_t{200}, std::int16_t{-3}, std::int32_t{-1}, marked,
                     StreamVector3{-0.0f, 1.0f, marked});
    StreamBuffer fresh;
    fresh.Push(true);
    fresh.Push(std::uint8_t{200});
    fresh.Push(std::int16_t{-3});
    fresh.Push(std::int32_t{-1});
    fresh.Push(marked);
    fresh.Push(StreamVector3{-0.0f, 1.0f, marked});
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(reused.As<std::int16_t>(2), std::int16_t{-3});
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*reused.As<float>(4)), 0xFFC0FFEEu);
    const StreamVector3 v = *reused.As<StreamVector3>(5);
    EXPECT_TRUE(std::signbit(v.x));
    EXPECT_EQ(v.y, 1.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v.z), 0xFFC0FFEEu);
}

// A record written and read in one go is the same as item by item, and a read in one go takes all of
// its items or, when one is missing or of another kind, none.
TEST(RoomStreamTest, SeveralItemsAtOnceAreThoseOneByOne) {
    const StreamVector3 v{1.5f, -0.0f, std::numeric_limits<float>::quiet_NaN()};
    StreamBuffer buffer;
    RoomStream atOnce = RoomStream::ForWriting(buffer);
    atOnce.SendNext(std::uint8_t{7});
    atOnce.SendNext(v, std::int16_t{-2}, true, 3.5f, std::int32_t{9});
    RoomStream oneByOne = RoomStream::ForWriting();
    for (const StreamItem& item :
         std::vector<StreamItem>{std::uint8_t{7}, v, std::int16_t{-2}, true, 3.5f, std::int32_t{9}})
        oneByOne.SendNext(item);
    EXPECT_EQ(buffer, oneByOne.TakeItems());

    RoomStream reading = RoomStream::ForReading(buffer);
    EXPECT_FALSE((reading.ReceiveNextAs<StreamVector3, std::int16_t>()));  // a byte comes first
    EXPECT_EQ(reading.ReceiveNextAs<std::uint8_t>(), std::uint8_t{7});
    EXPECT_FALSE((reading.ReceiveNextAs<StreamVector3, std::int16_t, bool, float, float>()));
    EXPECT_FALSE((reading.ReceiveNextAs<StreamVector3, std::int16_t, bool, float, std::int32_t, bool>()));
    EXPECT_EQ(reading.PeekNextType(), StreamItemType::Vector3);
    const auto record = reading.ReceiveNextAs<StreamVector3, std::int16_t, bool, float, std::int32_t>();
    ASSERT_TRUE(record);
    EXPECT_EQ(std::memcmp(&std::get<0>(*record), &v, sizeof v), 0);
    EXPECT_EQ(std::get<4>(*record), 9);
    EXPECT_FALSE(reading.HasNext());
    EXPECT_FALSE((RoomStream::ForWriting().ReceiveNextAs<bool, bool>()));
}

}  // namespace
}  // namespace fox::platform::room
