/*
 * Checks how floats, flags, positions, rotations and timestamps are squeezed into small integers
 * for the network and read back. Most cases pin exact encoded values, because sender and receiver
 * must agree on them, while decoded values are compared within the step that the encoding loses.
 * The eight-at-once factor coding is held against the single one as its reference. Tests that
 * expect log output open a capture first and then look for errors or warnings in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/logging/ScopedCaptureLog.h"
#include "engine/math/Mathf.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/utils/PhotonExtensions.h"
#include "runtime/Format.h"

namespace fox::matchnet {
namespace {

using engine::LogType;
using engine::Quaternion;
using engine::Vector3;

TEST(NetworkUtilsTest, FactorEncodesTheClampedRangeOntoAByte) {
    struct Case {
        float value;
        std::uint8_t encoded;
    };
    // The range -1 to 1 is spread over 0 to 255, with values outside it clamped. Zero falls at (0
    // + 1) * 0.5 * 255 = 127.5 and is sent as 127, the same byte that NaN gets.
    for (const Case& c : std::vector<Case>{
             {0.0f, 127}, {-1.0f, 0}, {1.0f, 255}, {5.0f, 255}, {-5.0f, 0}, {std::nanf(""), 127}}) {
        EXPECT_EQ(NetworkUtils::EncodeFactor(c.value), c.encoded) << c.value;
        // Starts at 1, which no case expects, so an overload that failed to write its result would
        // show.
        std::uint8_t out = 1;
        NetworkUtils::EncodeFactor(c.value, out);
        EXPECT_EQ(out, c.encoded) << c.value;
    }
    // Zero does not come back exactly: 127 / 255 * 2 - 1 is about -0.0039.
    EXPECT_NEAR(NetworkUtils::DecodeFactor(127), -0.004f, 0.0005f);
    EXPECT_FLOAT_EQ(NetworkUtils::DecodeFactor(0), -1.0f);
    EXPECT_FLOAT_EQ(NetworkUtils::DecodeFactor(255), 1.0f);
}

// The several-at-once coding against the one-by-one: every float from 2^-8 to 1 in magnitude (where
// each rounding edge of the bytes lies), and a spread over all bit patterns (NaNs of every sign and
// payload, the infinities, subnormals, zeros), in every lane of eight and, now and then, of five.
TEST(NetworkUtilsTest, FactorsAtOnceAreTheOneByOneCodingOfEveryValue) {
    std::array<float, 8> values;
    std::size_t filled = 0;
    std::size_t checked = 0;
    std::size_t batches = 0;
    // Collects bit patterns until eight are there, then codes them together. A mismatch reports
    // the first bad lane and leaves its batch out of checked; later batches still run.
    const auto check = [&](std::uint32_t bits) {
        values[filled++] = std::bit_cast<float>(bits);
        if (filled < values.size()) return;
        filled = 0;
        std::array<std::uint8_t, 8> eight;
        NetworkUtils::EncodeFactors(values, eight);
        std::array<float, 5> five;
        // The five are lanes 3 to 7 of the same batch, so fiveBytes[i - 3] answers to values[i]. A
        // length that is not a multiple of eight is tried this way on every sixteenth batch.
        std::copy_n(values.begin() + 3, five.size(), five.begin());
        std::array<std::uint8_t, 5> fiveBytes;
        const bool withFive = batches++ % 16 == 0;
        if (withFive) NetworkUtils::EncodeFactors(five, fiveBytes);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::uint8_t expected = NetworkUtils::EncodeFactor(values[i]);
            // fiveBytes holds nothing written unless withFive is set, so that test must come
            // before the read.
            if (eight[i] != expected || (withFive && i >= 3 && fiveBytes[i - 3] != expected)) {
                ADD_FAILURE() << std::hexfloat << values[i] << ": " << int{eight[i]} << " for "
                              << int{expected};
                return;
            }
        }
        checked += values.size();
    };
    for (std::uint32_t sign : {0u, 0x80000000u}) {
        // Positive floats rise in the order of their bit patterns, so counting the bits up visits
        // each float from 2^-8 to 1.0 (0x3F800000); the sign bit is added afterwards.
        for (std::uint32_t bits = std::bit_cast<std::uint32_t>(0x1p-8f); bits <= 0x3F800000u; ++bits)
            check(sign | bits);
    }
    // The counter has 64 bits because a 32-bit one would wrap to 0 and never pass 0xFFFFFFFF.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) check(static_cast<std::uint32_t>(bits));
    // The special patterns are named one by one, as the stride above may step over them. Zeros
    // then fill up the last batch, since a partly filled one is never compared.
    for (std::uint32_t bits : {0x7F800000u, 0xFF800000u, 0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0xFFFFFFFFu,
                               0u, 0x80000000u, 1u, 0x80000001u})
        check(bits);
    while (filled != 0) check(0);
    // Guards against loops that quietly cover too little: the two dense ranges alone hold about
    // 134 million values.
    EXPECT_GT(checked, 110'000'000u);
}

TEST(NetworkUtilsTest, BitsReadAndPackLittleEndian) {
    EXPECT_TRUE(NetworkUtils::GetBit(std::uint8_t{0b100}, 2));
    EXPECT_FALSE(NetworkUtils::GetBit(std::uint8_t{0b100}, 1));
    // -32768 has just bit 15 set, so the sign bit must be readable like the others.
    EXPECT_TRUE(NetworkUtils::GetBit(std::int16_t{-32768}, 15));
    EXPECT_TRUE(NetworkUtils::GetBit(std::numeric_limits<std::int32_t>::min(), 31));

    const bool bits[] = {true, false, true};
    // Index 0 is the lowest bit: true, false, true gives 1 + 4 = 5.
    EXPECT_EQ(NetworkUtils::ConvertToByte(bits), 5);
    std::vector<bool> sixteen(16, false);
    sixteen[15] = true;
    // A vector of bool has no bool array to span, hence the copy. The 33rd element keeps the
    // overlong span below inside the allocation.
    const std::unique_ptr<bool[]> raw(new bool[33]());
    for (int i = 0; i < 16; ++i) raw[i] = sixteen[i];
    EXPECT_EQ(NetworkUtils::ConvertToShort(std::span<const bool>(raw.get(), 16)), std::int16_t{-32768});
    raw[31] = true;
    // Bit 15 is still set from the step before, so bits 15 and 31 together give 0x80008000.
    EXPECT_EQ(NetworkUtils::ConvertToInt(std::span<const bool>(raw.get(), 32)),
              static_cast<std::int32_t>(0x80008000u));
    // One flag more than the target has bits is refused, not cut off.
    EXPECT_THROW(NetworkUtils::ConvertToByte(std::span<const bool>(raw.get(), 9)), std::invalid_argument);
    EXPECT_THROW(NetworkUtils::ConvertToShort(std::span<const bool>(raw.get(), 17)), std::invalid_argument);
    EXPECT_THROW(NetworkUtils::ConvertToInt(std::span<const bool>(raw.get(), 33)), std::invalid_argument);
}

TEST(NetworkUtilsTest, PositionAtTheLimitEncodesToTheMaximumAndBeyondItIsClampedWithAnError) {
    core::ScopedCaptureLog log;
    std::int16_t x = 0, y = 0, z = 0;
    // The limit of 500 maps to 32767 and -500 to -32767, so the scale is symmetric and -32768 goes
    // unused here.
    NetworkUtils::EncodePositionData(Vector3(500.0f, -500.0f, 0.0f), 500.0f, x, y, z);
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, -32767);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(log->Count(LogType::Error), 0u);

    // Only x is out of range and is held at the limit; y is still encoded as usual, 10 / 500 *
    // 32767 = 655.34, sent as 655.
    NetworkUtils::EncodePositionData(Vector3(501.0f, 10.0f, 0.0f), 500.0f, x, y, z);
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, 655);
    EXPECT_TRUE(log->Contains(LogType::Error, "Position is out of range"));

    // 16384 / 32767 * 500 is about 250.008, hence the tolerance on x.
    const Vector3 decoded = NetworkUtils::DecodePositionData(16384, -32767, 1, 500.0f);
    EXPECT_NEAR(decoded.x, 250.0f, 0.01f);
    EXPECT_FLOAT_EQ(decoded.y, -500.0f);
}

TEST(NetworkUtilsTest, YawTravelsAsASignedAngle) {
    struct Case {
        float yaw;
        std::int16_t alpha;
    };
    // Yaw is first brought to -180 to 180 and then scaled to 32767: 270 becomes -90, or -16383.5,
    // sent as -16384.
    for (const Case& c : std::vector<Case>{{270.0f, -16384}, {90.0f, 16384}, {0.0f, 0}, {180.0f, 32767}}) {
        std::int16_t alpha = 1;
        NetworkUtils::EncodeRotationData(Quaternion::Euler(0.0f, c.yaw, 0.0f), alpha);
        EXPECT_EQ(alpha, c.alpha) << c.yaw;
    }
    const Vector3 decoded = NetworkUtils::DecodeRotationData(std::int16_t{-16384}).eulerAngles();
    EXPECT_NEAR(decoded.y, 270.0f, 0.01f);
}

TEST(NetworkUtilsTest, YawAndPitchRoundTripWithinTheirStep) {
    const Quaternion rotation = Quaternion::Euler(-30.0f, 120.0f, 0.0f);
    std::int16_t alpha16 = 0;
    std::uint8_t alpha8 = 0, beta = 0;
    NetworkUtils::EncodeRotationData(rotation, 60.0f, alpha16, beta);
    // The pitch of -30 under a limit of 60 is the factor -0.5.
    EXPECT_EQ(beta, 64);  // (-0.5 + 1) * 0.5 * 255 = 63.75
    Vector3 euler = NetworkUtils::DecodeRotationData(alpha16, beta, 60.0f).eulerAngles();
    // One step of the pitch byte is 120 / 255, about 0.47 degrees. DeltaAngle compares round the
    // circle, so 330 and -30 count as equal.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(euler.x, -30.0f), 0.0f, 0.5f);
    EXPECT_NEAR(euler.y, 120.0f, 0.01f);
    EXPECT_NEAR(euler.z, 0.0f, 0.01f);

    // The type of the alpha variable picks the one-byte yaw. Its step is about 1.4 degrees, and
    // half of that fits the 0.75 allowed below.
    NetworkUtils::EncodeRotationData(rotation, 60.0f, alpha8, beta);
    euler = NetworkUtils::DecodeRotationData(alpha8, beta, 60.0f).eulerAngles();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(euler.y, 120.0f), 0.0f, 0.75f);

    // A pitch beyond the limit is held at the limit.
    NetworkUtils::EncodeRotationData(Quaternion::Euler(80.0f, 0.0f, 0.0f), 60.0f, alpha8, beta);
    EXPECT_EQ(beta, 255);
}

TEST(NetworkUtilsTest, LagIsTheElapsedTimeAcrossTheClocksWrap) {
    core::ScopedCaptureLog log;
    EXPECT_EQ(PhotonExtensions::GetLag(1500, 1000), 500);
    EXPECT_EQ(log->Count(LogType::Warning), 0u);

    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t now, server, lag;
    };
    // From kMax - 10 there are 10 ticks to kMax, one to kMin and 9 more: 20. Going from -5 to 5
    // does not wrap, yet the warning is expected there too.
    for (const Case& c : std::vector<Case>{{kMin + 9, kMax - 10, 20}, {5, -5, 10}}) {
        EXPECT_EQ(PhotonExtensions::GetLag(c.now, c.server), c.lag);
        EXPECT_TRUE(log->Contains(
            LogType::Warning,
            rt::Format("timestamp overflow local {0} server {1} result {2}", c.now, c.server, c.lag)));
    }
}

}  // namespace
}  // namespace fox::matchnet
