/*
 * Pins HashUtils::ComputeHash to fixed results and checks that it is repeatable and reacts to a
 * one-bit change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "shared-logic/base/HashUtils.h"

namespace fox::shared {
namespace {

// Hashes the characters without a terminator and returns the result as unsigned, so that expected
// values can be written in hex.
uint32_t Bits(std::string_view text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    return static_cast<uint32_t>(HashUtils::ComputeHash(std::span<const uint8_t>(p, text.size())));
}

TEST(HashUtilsTest, KnownVectors) {
    EXPECT_EQ(Bits(""), 0xA6F0079Eu);
    EXPECT_EQ(Bits("abc"), 0xFDEDA503u);
    const std::vector<uint8_t> zero{0};
    EXPECT_EQ(static_cast<uint32_t>(HashUtils::ComputeHash(zero)), 0x905B8EE3u);
    EXPECT_LT(HashUtils::ComputeHash(zero), 0);  // a signed result
}

TEST(HashUtilsTest, EveryByteCounts) {
    std::vector<uint8_t> data(300);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
    const int32_t base = HashUtils::ComputeHash(data);
    EXPECT_EQ(HashUtils::ComputeHash(data), base);
    // Flips one bit in the middle of the 300 bytes, away from both ends.
    data[150] ^= 1;
    EXPECT_NE(HashUtils::ComputeHash(data), base);
}

}  // namespace
}  // namespace fox::shared
