/*
 * Checks Lz4DecompressBlock from three sides: good blocks give back their input, each kind of bad
 * block or size gives its own Lz4Error reason, and randomly damaged blocks either decode to the
 * declared size or throw Lz4Error. The blocks come mostly from Lz4CompressBlock over one
 * repetitive text, so these tests lean on the encoder as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/lz4/Lz4Decoder.h"
#include "platform/lz4/Lz4Encoder.h"
#include "platform/lz4/Lz4Error.h"

namespace fox::platform {
namespace {

using Reason = Lz4Error::Reason;

// Near-identical phrases, so the block has matches as well as literals and comes out shorter than
// the text.
std::vector<uint8_t> SampleInput() {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "inventory slot " + std::to_string(i % 7) + " holds item " + std::to_string(i) + "; ";
    return {text.begin(), text.end()};
}

Reason ReasonOf(const std::vector<uint8_t>& block, size_t expected, size_t max) {
    try {
        Lz4DecompressBlock(block, expected, max);
    } catch (const Lz4Error& e) {
        return e.GetReason();
    }
    // A block that decodes has already failed the test here; the value returned next only
    // satisfies the signature.
    ADD_FAILURE() << "decoded without error";
    return Reason::InputTooLarge;
}

TEST(Lz4DecoderTest, DecodesExactlyTheDeclaredSize) {
    const auto input = SampleInput();
    const auto block = Lz4CompressBlock(input);
    ASSERT_LT(block.size(), input.size());
    EXPECT_EQ(Lz4DecompressBlock(block, input.size(), input.size()), input);
    // An empty output still takes one byte: a token of 0x00, meaning no literals and no match. A
    // block of no bytes at all is malformed, as the cases below show.
    EXPECT_EQ(Lz4DecompressBlock(std::vector<uint8_t>{0x00}, 0, 0), std::vector<uint8_t>{});
}

TEST(Lz4DecoderTest, RejectsBadBlocks) {
    const auto input = SampleInput();
    const auto block = Lz4CompressBlock(input);
    const size_t n = input.size();
    const std::vector<uint8_t> cut_last(block.begin(), block.end() - 1);
    const std::vector<uint8_t> cut_half(block.begin(),
                                        block.begin() + static_cast<ptrdiff_t>(block.size() / 2));
    // One literal, then a match 2 bytes back when only 1 byte exists, then 5 closing literals.
    const std::vector<uint8_t> offset_before_start = {0x10, 'a', 0x02, 0x00, 0x50, 'b', 'c', 'd', 'e', 'f'};

    struct Case {
        const char* name;
        std::vector<uint8_t> block;
        size_t expected;
        size_t max;
        Reason reason;
    };
    // Each case breaks one thing and keeps the rest valid, so the reason is unambiguous. The bad
    // offset's block would otherwise make 10 bytes, 1 literal + the shortest match of 4 + 5
    // literals, just as declared. "Declares less" keeps the limit at n so that OverLimit cannot
    // answer first, and the size beyond liblz4 lifts the limit altogether for the same purpose.
    const std::vector<Case> cases = {
        {"truncated by one byte", cut_last, n, n, Reason::Malformed},
        {"truncated by half", cut_half, n, n, Reason::Malformed},
        {"empty block", {}, 0, 0, Reason::Malformed},
        {"offset before start", offset_before_start, 10, 10, Reason::Malformed},
        {"declares less than it holds", block, n - 1, n, Reason::Malformed},
        {"declares more than it holds", block, n + 1, n + 1, Reason::SizeMismatch},
        {"declared size over the limit", block, n, n - 1, Reason::OverLimit},
        {"declared size far over the limit", block, std::numeric_limits<size_t>::max(), size_t{1} << 20,
         Reason::OverLimit},
        {"declared size beyond what liblz4 takes", block, size_t{1} << 32, std::numeric_limits<size_t>::max(),
         Reason::InputTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReasonOf(c.block, c.expected, c.max), c.reason);
    }
}

TEST(Lz4DecoderTest, CorruptedBlocksFailCleanly) {
    const auto input = SampleInput();
    const auto block = Lz4CompressBlock(input);
    // The fixed seed repeats the same damage on every run.
    std::mt19937 rng(99);
    for (int round = 0; round < 2000; ++round) {
        auto bad = block;
        // One to three single-bit flips; two may hit the same bit and cancel out.
        for (int flips = 1 + static_cast<int>(rng() % 3); flips > 0; --flips) {
            bad[rng() % bad.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        }
        try {
            // Only the size is compared, because a flipped literal still decodes, to other bytes.
            // An exception of another type is not caught below and fails the test.
            EXPECT_EQ(Lz4DecompressBlock(bad, input.size(), input.size()).size(), input.size());
        } catch (const Lz4Error&) {
        }
    }
}

}  // namespace
}  // namespace fox::platform
