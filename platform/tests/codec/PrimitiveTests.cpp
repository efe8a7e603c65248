/*
 * Pins the exact bytes that MessagePackSerializer and MessagePackWriter produce for numbers,
 * booleans, text, binary and container headers, and what the typed reads accept or refuse.
 * Expected encodings are hex text: Encode turns a value into such text for comparison, and Hex
 * turns text into the bytes handed to Deserialize. Tables of cases sit on both sides of each size
 * limit, since that is where the header form changes. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/codec/ByteList.h"
#include "platform/codec/MessagePackReader.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/MessagePackWriter.h"
#include "platform/tests/codec/Hex.h"

namespace fox::platform::test {
namespace {

// The form follows the value and not the C++ type. Non-negative values use the unsigned codes even
// from a signed type, so 128 is cc 80 and INT64_MAX is cf; the signed codes d0 to d3 appear for
// values below -32.
TEST(MessagePackPrimitives, IntegersTakeTheShortestForm) {
    struct Case {
        std::int64_t value;
        const char* bytes;
    };
    // Neighbouring rows straddle a limit. -33 is one past the single-byte negatives, so it becomes
    // d0 with 256 - 33 = 223 = df; -129 no longer fits a signed byte and becomes d1 with 65536 -
    // 129 = ff 7f.
    const Case cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "cc 80"},
        {255, "cc ff"},
        {256, "cd 01 00"},
        {65535, "cd ff ff"},
        {65536, "ce 00 01 00 00"},
        {4294967295LL, "ce ff ff ff ff"},
        {4294967296LL, "cf 00 00 00 01 00 00 00 00"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-128, "d0 80"},
        {-129, "d1 ff 7f"},
        {-32768, "d1 80 00"},
        {-32769, "d2 ff ff 7f ff"},
        {INT32_MIN, "d2 80 00 00 00"},
        {static_cast<std::int64_t>(INT32_MIN) - 1, "d3 ff ff ff ff 7f ff ff ff"},
        {INT64_MAX, "cf 7f ff ff ff ff ff ff ff"},
        {INT64_MIN, "d3 80 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode<std::int64_t>(c.value), c.bytes) << c.value;
        // Outside this range the cast would change the value, and the row's bytes would no longer
        // apply.
        if (c.value >= INT32_MIN && c.value <= INT32_MAX) {
            EXPECT_EQ(Encode<std::int32_t>(static_cast<std::int32_t>(c.value)), c.bytes) << c.value;
        }
        // Any form reads back into any type the value fits.
        auto bytes = Hex(c.bytes);
        EXPECT_EQ(MessagePackSerializer::Deserialize<std::int64_t>(bytes), c.value);
        // A negative row would turn into a huge number in the cast, while the reader refuses
        // negatives for unsigned targets.
        if (c.value >= 0) {
            EXPECT_EQ(MessagePackSerializer::Deserialize<std::uint64_t>(bytes),
                      static_cast<std::uint64_t>(c.value));
        }
    }
    EXPECT_EQ(Encode<std::uint8_t>(127), "7f");
    EXPECT_EQ(Encode<std::uint8_t>(128), "cc 80");
    // The table's value column is a signed 64-bit integer, so the upper half of the unsigned range
    // needs its own check.
    EXPECT_EQ(Encode<std::uint64_t>(UINT64_MAX), "cf ff ff ff ff ff ff ff ff");
    // 70000 is 65536 + 4464, which gives 00 01 11 70.
    EXPECT_EQ(Encode<std::uint32_t>(70000), "ce 00 01 11 70");
    EXPECT_EQ(Encode<std::int16_t>(-200), "d1 ff 38");
}

// The decoded value decides, not the width it was sent in: cd 00 ff holds 255 and fits one byte,
// cd 01 00 holds 256 and does not.
TEST(MessagePackPrimitives, IntegerReadsFailOutsideTheFieldsRange) {
    EXPECT_EQ(MessagePackSerializer::Deserialize<std::uint8_t>(Hex("cd 00 ff")),
              255);  // a wider form that fits
    EXPECT_EQ(MessagePackSerializer::Deserialize<std::int32_t>(Hex("d3 ff ff ff ff ff ff ff fe")), -2);
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::uint8_t>(Hex("cd 01 00")),
                 MessagePackSerializationException);
    // ff is -1; it must fail and not wrap round to 4294967295.
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::uint32_t>(Hex("ff")),
                 MessagePackSerializationException);
    // 2147483648, one above the largest int32. The next check does the same for int64 with 2 to
    // the power 63.
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::int32_t>(Hex("ce 80 00 00 00")),
                 MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::int64_t>(Hex("cf 80 00 00 00 00 00 00 00")),
                 MessagePackSerializationException);
    EXPECT_EQ(MessagePackSerializer::Deserialize<std::int8_t>(Hex("d0 7f")), 127);
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::int8_t>(Hex("cc 80")),
                 MessagePackSerializationException);
}

TEST(MessagePackPrimitives, WrongTypesFailWithTheFoundCode) {
    try {
        MessagePackSerializer::Deserialize<std::int32_t>(Hex("ca 3f 80 00 00"));
        // Without this, a read that throws nothing would let the test pass unnoticed.
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("0xca (float 32)"), std::string::npos) << e.what();
    }
    // Nil is not taken as zero, false or empty text by the plain types; only the rt::Nullable
    // forms tested further down accept it.
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::int32_t>(Hex("c0")),
                 MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Deserialize<bool>(Hex("00")), MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Deserialize<float>(Hex("c0")), MessagePackSerializationException);
    // The text "1" is not parsed into a number.
    EXPECT_THROW(MessagePackSerializer::Deserialize<double>(Hex("a1 31")), MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::string>(Hex("c0")),
                 MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Deserialize<rt::Bytes>(Hex("a1 31")),
                 MessagePackSerializationException);
}

TEST(MessagePackPrimitives, FloatsAndBooleans) {
    EXPECT_EQ(Encode(1.0f), "ca 3f 80 00 00");  // never as an integer
    EXPECT_EQ(Encode(-0.5), "cb bf e0 00 00 00 00 00 00");
    EXPECT_EQ(Encode(true), "c3");
    EXPECT_EQ(Encode(false), "c2");
    // A float field also reads a float64 or an integer, as the peers' reader does.
    EXPECT_EQ(MessagePackSerializer::Deserialize<float>(Hex("cb 3f f8 00 00 00 00 00 00")), 1.5f);
    // 9c is a signed byte here: 156 - 256 = -100.
    EXPECT_EQ(MessagePackSerializer::Deserialize<float>(Hex("d0 9c")), -100.0f);
    EXPECT_EQ(MessagePackSerializer::Deserialize<double>(Hex("ca 3f 80 00 00")), 1.0);
    // A double cannot hold 2 to the power 64 minus 1; the read value and the literal both round to
    // 2 to the power 64, so the comparison is exact.
    EXPECT_EQ(MessagePackSerializer::Deserialize<double>(Hex("cf ff ff ff ff ff ff ff ff")),
              18446744073709551615.0);
    // NaN differs from itself, so an equality check would fail even on a correct round trip.
    EXPECT_TRUE(std::isnan(MessagePackSerializer::Deserialize<float>(MessagePackSerializer::Serialize(NAN))));
}

TEST(MessagePackPrimitives, StringHeadersCountUtf8Bytes) {
    struct Case {
        size_t length;
        const char* header;
    };
    const Case cases[] = {{0, "a0"},
                          {31, "bf"},
                          {32, "d9 20"},
                          {255, "d9 ff"},
                          {256, "da 01 00"},
                          {65535, "da ff ff"},
                          {65536, "db 00 01 00 00"}};
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        auto bytes = MessagePackSerializer::Serialize(rt::Nullable<std::string>(text));
        auto header = Hex(c.header);
        // Must stop the test on a mismatch, because std::equal below walks the header's length
        // through bytes without checking where they end.
        ASSERT_EQ(bytes.size(), header.size() + c.length);
        EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin())) << c.length;
        EXPECT_EQ(*MessagePackSerializer::Deserialize<rt::Nullable<std::string>>(bytes), text);
    }
    EXPECT_EQ(Encode(rt::Nullable<std::string>()), "c0");
    EXPECT_EQ(Encode(rt::Nullable<std::string>("é")), "a2 c3 a9");  // bytes, not characters
    EXPECT_TRUE(MessagePackSerializer::Deserialize<rt::Nullable<std::string>>(Hex("c0")).IsNull());
    // a0 is text of length zero and c0 is no text; a reader that merged them would lose the
    // difference.
    auto empty = MessagePackSerializer::Deserialize<rt::Nullable<std::string>>(Hex("a0"));
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(*empty, "");
}

// Binary has no single-byte header as short text does, so even an empty array costs two bytes, c4
// 00.
TEST(MessagePackPrimitives, BinaryHeaders) {
    struct Case {
        size_t length;
        const char* header;
    };
    const Case cases[] = {
        {0, "c4 00"}, {255, "c4 ff"}, {256, "c5 01 00"}, {65535, "c5 ff ff"}, {65536, "c6 00 01 00 00"}};
    for (const Case& c : cases) {
        rt::Bytes data(c.length, 0x5a);
        auto bytes = MessagePackSerializer::Serialize(data);
        auto header = Hex(c.header);
        ASSERT_EQ(bytes.size(), header.size() + c.length);
        EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin())) << c.length;
        EXPECT_EQ(MessagePackSerializer::Deserialize<rt::Bytes>(bytes), data);
    }
    EXPECT_EQ(Encode(rt::Nullable<rt::Bytes>()), "c0");
    // A list of byte integers is an array, unlike a byte array.
    EXPECT_EQ(Encode(ByteList{1, 200}), "92 01 cc c8");
}

// Writes headers without any elements, so the buffer is not a readable message and is compared
// only as bytes. Up to 15 the count sits in the code itself (90 + 15 = 9f, 80 + 15 = 8f); from 16
// a two-byte count follows, from 65536 a four-byte one.
TEST(MessagePackPrimitives, ArrayAndMapHeaders) {
    MessagePackWriter w;
    w.WriteArrayHeader(0);
    w.WriteArrayHeader(15);
    w.WriteArrayHeader(16);
    w.WriteArrayHeader(65535);
    w.WriteArrayHeader(65536);
    w.WriteMapHeader(15);
    w.WriteMapHeader(16);
    w.WriteMapHeader(70000);
    EXPECT_EQ(ToHex({w.Written().begin(), w.Written().end()}),
              "90 9f dc 00 10 dc ff ff dd 00 01 00 00 8f de 00 10 df 00 01 11 70");
    // Eight characters are three bytes of hex with two spaces: the header alone, without the 16
    // elements.
    EXPECT_EQ(Encode(std::vector<std::int32_t>(16, 1)).substr(0, 8), "dc 00 10");
}

}  // namespace
}  // namespace fox::platform::test
