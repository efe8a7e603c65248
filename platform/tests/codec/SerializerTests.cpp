#include <gtest/gtest.h>

#include <lz4.h>

#include <string>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/tests/codec/Hex.h"
#include "platform/tests/codec/TestRecords.h"

namespace fox::platform::test {
namespace {

// A record whose plain encoding is exactly `size` bytes: 0x92, 0xa? text header, text, 0x00.
std::shared_ptr<ConflictResultPoints> OfPlainSize(size_t size) {
    auto r = std::make_shared<ConflictResultPoints>();
    size_t text = size - 3;
    if (text > 31) --text;  // str8 header
    r->Team = std::string(text, 'q');
    return r;
}

TEST(Lz4Form, PlainBelow64BytesCompressedFrom64) {
    auto r63 = OfPlainSize(63);
    ASSERT_EQ(MessagePackSerializer::Serialize(r63).size(), 63u);
    EXPECT_EQ(LZ4MessagePackSerializer::Serialize(r63), MessagePackSerializer::Serialize(r63));

    auto r64 = OfPlainSize(64);
    auto plain = MessagePackSerializer::Serialize(r64);
    ASSERT_EQ(plain.size(), 64u);
    auto packed = LZ4MessagePackSerializer::Serialize(r64);
    ASSERT_GE(packed.size(), 12u);
    EXPECT_EQ(ToHex({packed.begin(), packed.begin() + 1}), "c9");
    std::uint32_t ext_length = packed[1] << 24 | packed[2] << 16 | packed[3] << 8 | packed[4];
    EXPECT_EQ(ext_length, packed.size() - 6);  // the block plus the 5 bytes of the length integer
    EXPECT_EQ(ToHex({packed.begin() + 5, packed.begin() + 11}), "63 d2 00 00 00 40");
    // The rest is one raw LZ4 block of the plain bytes.
    std::vector<std::uint8_t> unpacked(64);
    int n = LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data() + 11),
                                reinterpret_cast<char*>(unpacked.data()),
                                static_cast<int>(packed.size() - 11), 64);
    EXPECT_EQ(n, 64);
    EXPECT_EQ(unpacked, plain);

    auto back = LZ4MessagePackSerializer::Deserialize<ConflictResultPoints>(packed);
    EXPECT_EQ(back->Team, r64->Team);
    // The LZ4 mode reads plain messages too.
    EXPECT_EQ(LZ4MessagePackSerializer::Deserialize<ConflictResultPoints>(plain)->Team, r64->Team);
}

TEST(Lz4Form, LargeRecordsRoundTripAndReportTheBytesRead) {
    Everything e;
    e.NestedList.Emplace();
    for (int i = 0; i < 500; ++i) {
        auto p = std::make_shared<ConflictResultPoints>();
        p->Team = "team-" + std::to_string(i % 7);
        p->Points = i;
        e.NestedList->push_back(p);
    }
    auto plain = MessagePackSerializer::Serialize(e);
    auto packed = LZ4MessagePackSerializer::Serialize(e);
    EXPECT_LT(packed.size(), plain.size());
    packed.push_back(0xc3);  // trailing data is not part of the message
    size_t read = 0;
    auto back =
        MessagePackSerializer::Deserialize<Everything>(packed, read, LZ4MessagePackSerializer::Options());
    EXPECT_EQ(read, packed.size() - 1);
    EXPECT_EQ(MessagePackSerializer::Serialize(*back), plain);
    // Appending writes after what the buffer holds.
    std::vector<std::uint8_t> out{0xaa};
    EXPECT_EQ(LZ4MessagePackSerializer::Serialize(out, e), packed.size() - 1);
    EXPECT_EQ(out[0], 0xaa);
    EXPECT_EQ(out[1], 0xc9);
}

std::string Failure(const std::vector<std::uint8_t>& bytes,
                    MessagePackSerializerOptions options = LZ4MessagePackSerializer::Options()) {
    try {
        MessagePackSerializer::Deserialize<Everything>(bytes, options);
    } catch (const MessagePackSerializationException& e) {
        return e.what();
    }
    return "no error";
}

TEST(Lz4Form, DeclaredLengthsAreCheckedBeforeAllocating) {
    // 2 GB announced: over the limit. 10000 bytes from a 3-byte block: more than LZ4 can expand to.
    EXPECT_NE(Failure(Hex("c9 00 00 00 08 63 d2 7f ff ff ff 00 00 00")).find("more than the limit"),
              std::string::npos);
    EXPECT_NE(Failure(Hex("c9 00 00 00 08 63 d2 00 00 27 10 00 00 00")).find("LZ4 block can hold"),
              std::string::npos);
    // Within what LZ4 can hold but past the ratio the caller allows.
    MessagePackSerializerOptions tight = LZ4MessagePackSerializer::Options();
    tight.MaxCompressionRatio = 10;
    EXPECT_NE(Failure(Hex("c9 00 00 00 08 63 d2 00 00 00 64 00 00 00"), tight)
                  .find("more than 10 times its 3-byte"),
              std::string::npos);
    // Within the ratio but over the limit.
    auto big = Hex("c9 00 00 10 05 63 d2 00 10 00 00");
    big.resize(big.size() + 0x1000, 0);
    MessagePackSerializerOptions small = LZ4MessagePackSerializer::Options();
    small.MaxDecompressedLength = 1000;
    EXPECT_NE(Failure(big, small).find("more than the limit of 1000"), std::string::npos);
    EXPECT_NE(Failure(Hex("c9 00 00 00 06 63 d2 ff ff ff ff 00")).find("Negative length"), std::string::npos);
    // A block that does not decompress to the announced length.
    auto packed = LZ4MessagePackSerializer::Serialize(OfPlainSize(100));
    packed[10] = 99;  // announces 99 of 100 bytes
    EXPECT_NE(Failure(packed).find("Invalid LZ4 block"), std::string::npos);
    packed = LZ4MessagePackSerializer::Serialize(OfPlainSize(100));
    packed.resize(packed.size() - 3);  // extension longer than the input
    EXPECT_NE(Failure(packed).find("Unexpected end"), std::string::npos);
    // Without the LZ4 mode, a compressed message is just not a record.
    EXPECT_NE(Failure(LZ4MessagePackSerializer::Serialize(OfPlainSize(100)), {}).find("ext 32"),
              std::string::npos);
}

TEST(Lz4Form, CorruptBlocksFailCleanly) {
    const auto original = OfPlainSize(300);
    const auto packed = LZ4MessagePackSerializer::Serialize(original);
    ASSERT_GT(packed.size(), 12u);
    // A block cut short anywhere is refused.
    for (size_t n = 11; n < packed.size(); ++n) {
        auto cut = std::vector<std::uint8_t>(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(n));
        // A consistent ext length, so only the block is short.
        const auto ext = static_cast<std::uint32_t>(n - 6);
        for (int b = 0; b < 4; ++b) cut[1 + b] = static_cast<std::uint8_t>(ext >> (24 - 8 * b));
        EXPECT_THROW(LZ4MessagePackSerializer::Deserialize<ConflictResultPoints>(cut),
                     MessagePackSerializationException)
            << "cut at " << n;
    }
    // An LZ4 block carries no checksum: a changed literal, or a changed offset inside a run of one
    // byte, can still decode to a well-formed record. Most changes break the block and are refused.
    int refused = 0, accepted = 0;
    for (size_t i = 11; i < packed.size(); ++i) {
        for (std::uint8_t flip : {0x01, 0x80, 0xff}) {
            auto bad = packed;
            bad[i] ^= flip;
            try {
                auto decoded = LZ4MessagePackSerializer::Deserialize<ConflictResultPoints>(bad);
                ++accepted;
                ASSERT_TRUE(decoded) << "byte " << i << " flip " << int(flip);
            } catch (const MessagePackSerializationException&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(refused, accepted);
}

}  // namespace
}  // namespace fox::platform::test
