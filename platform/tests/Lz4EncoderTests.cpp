/*
 * Holds Lz4CompressBlock to three standards: stored golden blocks it must reproduce exactly,
 * liblz4 as an independent decoder of its output, and Lz4CompressBound as the ceiling on its size.
 * Generated inputs cover sizes and patterns beyond the golden set, and the last tests cover the
 * appending overload and the input limit.
 */
#include <gtest/gtest.h>
#include <lz4.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/lz4/Lz4Decoder.h"
#include "platform/lz4/Lz4Encoder.h"
#include "platform/lz4/Lz4Error.h"
#include "platform/tests/Lz4Golden.h"

namespace fox::platform {
namespace {

using testing::LoadLz4GoldenCases;

// Decodes with the library itself, so that an error shared by this project's encoder and decoder
// cannot hide. A decoding error gives an empty vector, which equals no non-empty input.
std::vector<uint8_t> DecodeWithLiblz4(const std::vector<uint8_t>& block, size_t size) {
    // One spare byte lets a block that decodes a byte too long show up as the wrong size, and
    // gives size 0 a real buffer.
    std::vector<uint8_t> out(size + 1);
    const int got =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(out.data()),
                            static_cast<int>(block.size()), static_cast<int>(out.size()));
    if (got < 0) return {};
    out.resize(static_cast<size_t>(got));
    return out;
}

TEST(Lz4EncoderTest, ReproducesEveryGoldenBlockByteForByte) {
    const auto cases = LoadLz4GoldenCases();
    // Pins the size of the set, so a shortened manifest cannot pass; adding golden cases means
    // changing this number.
    ASSERT_EQ(cases.size(), 147u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tells a damaged or mismatched input file apart from an encoder difference.
        ASSERT_EQ(c.input.size(), c.input_bytes);
        const auto block = Lz4CompressBlock(c.input);
        if (block != c.block) {
            // Finds the first differing byte. When one block is the beginning of the other, that
            // is the shorter one's length: 10 bytes against 12 with the same start reports byte
            // 10.
            const auto diff = std::mismatch(block.begin(), block.end(), c.block.begin(), c.block.end());
            ADD_FAILURE() << "block differs at byte " << (diff.first - block.begin()) << " (ours "
                          << block.size() << " bytes, expected " << c.block.size() << ")";
        }
        EXPECT_LE(block.size(), Lz4CompressBound(c.input.size()));
    }
}

// Checks the golden data and the project's decoder without using the encoder, so a failure here
// does not point to Lz4CompressBlock.
TEST(Lz4EncoderTest, GoldenBlocksDecodeToTheirInputs) {
    for (const auto& c : LoadLz4GoldenCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeWithLiblz4(c.block, c.input.size()), c.input);
        EXPECT_EQ(Lz4DecompressBlock(c.block, c.input.size(), c.input.size()), c.input);
    }
}

// The same kind, size and seed give the same bytes on any platform: the standard fixes the output
// of mt19937, and the code takes remainders of it instead of using the library's distributions,
// whose results may differ. A kind not listed leaves the vector all zeros.
std::vector<uint8_t> Generate(const std::string& kind, size_t size, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(size);
    if (kind == "random") {
        for (auto& b : v) b = static_cast<uint8_t>(rng());
    } else if (kind == "zeros") {
        std::fill(v.begin(), v.end(), uint8_t{0});
    } else if (kind == "small-alphabet") {
        // Three letters only, so short matches turn up everywhere, at many distances.
        for (auto& b : v) b = static_cast<uint8_t>('a' + rng() % 3);
    } else if (kind == "words") {
        // Repeats at every distance, long and short, like encoded records.
        static const char* const kWords[] = {"damage",       "ammo", "\x92\xa4slot", "level",
                                             "\x00\x00\x01", "x",    "skin-"};
        size_t i = 0;
        while (i < size) {
            const std::string w = kWords[rng() % 7];
            for (char ch : w) {
                if (i < size) v[i++] = static_cast<uint8_t>(ch);
            }
            // After about one word in four a random byte breaks the pattern, which ends matches at
            // irregular places.
            if (i < size && rng() % 4 == 0) v[i++] = static_cast<uint8_t>(rng());
        }
    } else if (kind == "far-repeat") {
        // A random chunk repeated at 65535, 65536 and 70000 bytes: matches at and beyond the
        // furthest offset a block can express.
        for (auto& b : v) b = static_cast<uint8_t>(rng());
        for (size_t distance : {size_t{65535}, size_t{65536}, size_t{70000}}) {
            for (size_t i = 0; i < 300 && distance + i + 1000 < size; ++i)
                v[distance + i + 1000] = v[i + 1000];
        }
    }
    return v;
}

TEST(Lz4EncoderTest, GeneratedInputsRoundTripWithinTheBound) {
    // The small sizes sit at edges of the format: 13 bytes is the shortest input that can hold a
    // match, and 15 literals are the first count that overflows the token's four bits, written as
    // 15 and an extra byte of 0, where 14 still fits in the token. Others lie on both sides of
    // 65536, just past the furthest offset of 65535.
    const std::vector<size_t> sizes = {0,   1,   4,    12,    13,    14,    15,    16,    19,    20,
                                       255, 271, 1000, 65535, 65546, 65547, 65548, 70000, 140001};
    // Counts on through all kinds and sizes, so every input has its own seed; inserting a size
    // changes the data of the inputs after it.
    uint32_t seed = 1;
    for (const char* kind : {"random", "zeros", "small-alphabet", "words", "far-repeat"}) {
        for (size_t size : sizes) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(size));
            const auto input = Generate(kind, size, seed++);
            const auto block = Lz4CompressBlock(input);
            EXPECT_LE(block.size(), Lz4CompressBound(size));
            EXPECT_EQ(DecodeWithLiblz4(block, size), input);
        }
    }
}

TEST(Lz4EncoderTest, AppendsAfterExistingBytes) {
    const auto input = Generate("words", 5000, 7);
    const auto alone = Lz4CompressBlock(input);

    std::vector<uint8_t> out = {1, 2, 3};
    const size_t appended = Lz4CompressBlock(input, out);
    // The return value counts the bytes added, not the vector's new length.
    EXPECT_EQ(appended, alone.size());
    ASSERT_EQ(out.size(), 3 + alone.size());
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 3), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), out.begin() + 3));
    // Room for the worst case is reserved behind the existing bytes, not just for what the block
    // turned out to need.
    EXPECT_GE(out.capacity(), 3 + Lz4CompressBound(input.size()));

    // Even an empty input appends its one-byte block, the zero token, so the result is 1 and not
    // 0.
    const size_t again = Lz4CompressBlock(std::span<const uint8_t>(), out);
    EXPECT_EQ(again, 1u);
    EXPECT_EQ(out.back(), 0u);
}

TEST(Lz4EncoderTest, RefusesInputOverTheBlockLimit) {
    static const uint8_t byte = 0;
    // Refused before any byte is read, so a span longer than its storage is never touched.
    const std::span<const uint8_t> huge(&byte, kLz4MaxInputSize + 1);
    std::vector<uint8_t> out;
    try {
        Lz4CompressBlock(huge, out);
        FAIL() << "no error";
    } catch (const Lz4Error& e) {
        EXPECT_EQ(e.GetReason(), Lz4Error::Reason::InputTooLarge);
    }
    // The refusal must also leave the output as it was, with nothing appended.
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace fox::platform
