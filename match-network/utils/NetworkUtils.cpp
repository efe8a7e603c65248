/*
 * Quantizes vectors and rotations into small integers and turns them back. Each encoder scales its
 * value to -1..1, or maps it to a point index, and rounds to the nearest step; the matching
 * decoder undoes the scaling, so a round trip is exact only to within a step. Both ends must
 * therefore pass the same maxMapSize, maxPartialAngle or point set, as none of these travels with
 * the data.
 */
#include "match-network/utils/NetworkUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/math/Mathf.h"

namespace fox::matchnet {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Nearest integer, ties to even, as the encodings round.
float RoundEven(float value) {
    // nearbyint follows the current floating-point rounding mode, so ties go to even only while
    // that mode is the default.
    return std::nearbyint(value);
}

// Lowest bit first: {true, false, true} gives 5. The length check also keeps the shift below 32,
// beyond which it would be undefined.
std::uint32_t PackBits(std::span<const bool> bits, std::size_t width) {
    if (bits.size() > width) throw std::invalid_argument("bit array is longer than the result holds");
    std::uint32_t result = 0;
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) result |= 1u << i;
    return result;
}

// Signed yaw in degrees, so that dividing by 180 lands in -1..1: an Euler angle of 270 becomes
// -90.
float Yaw(const Quaternion& rotation) {
    return Mathf::DeltaAngle(0.0f, rotation.eulerAngles().y);
}

// Maps -maxPartialAngle..maxPartialAngle onto 0..255, so maxPartialAngle must not be zero. A level
// pitch gives 127.5, which rounds to 128.
std::uint8_t EncodePitch(const Quaternion& rotation, float maxPartialAngle) {
    const float pitch =
        Mathf::Clamp(Mathf::DeltaAngle(0.0f, rotation.eulerAngles().x), -maxPartialAngle, maxPartialAngle);
    return static_cast<std::uint8_t>(RoundEven((pitch / maxPartialAngle + 1.0f) * 0.5f * 255.0f));
}

float DecodePitch(std::uint8_t beta, float maxPartialAngle) {
    return (static_cast<float>(beta) / 255.0f * 2.0f - 1.0f) * maxPartialAngle;
}

}  // namespace

std::uint8_t NetworkUtils::ConvertToByte(std::span<const bool> bits) {
    return static_cast<std::uint8_t>(PackBits(bits, 8));
}

// Bit 15 becomes the sign: sixteen bits with just the last one set give -32768.
std::int16_t NetworkUtils::ConvertToShort(std::span<const bool> bits) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(PackBits(bits, 16)));
}

std::int32_t NetworkUtils::ConvertToInt(std::span<const bool> bits) {
    return static_cast<std::int32_t>(PackBits(bits, 32));
}

void NetworkUtils::EncodePositionData(Vector3 position, float maxMapSize, std::int16_t& x, std::int16_t& y,
                                      std::int16_t& z) {
    const Vector3 scaled = position / maxMapSize;
    const Vector3 clamped(Mathf::Clamp(scaled.x, -1.0f, 1.0f), Mathf::Clamp(scaled.y, -1.0f, 1.0f),
                          Mathf::Clamp(scaled.z, -1.0f, 1.0f));
    if (clamped.x != scaled.x || clamped.y != scaled.y || clamped.z != scaled.z)
        core::ConsoleLog::LogError("Position is out of range");
    // The clamp keeps each product within -32767..32767, so the cast cannot overflow. With
    // maxMapSize 1000, an x of 500 gives 16383.5, stored as 16384 and decoded as about 500.015.
    x = static_cast<std::int16_t>(RoundEven(clamped.x * 32767.0f));
    y = static_cast<std::int16_t>(RoundEven(clamped.y * 32767.0f));
    z = static_cast<std::int16_t>(RoundEven(clamped.z * 32767.0f));
}

Vector3 NetworkUtils::DecodePositionData(std::int16_t x, std::int16_t y, std::int16_t z, float maxMapSize) {
    return Vector3(x, y, z) / 32767.0f * maxMapSize;
}

std::uint8_t NetworkUtils::EncodeNormalizedVector(Vector3 vector, const SphereDistributionConfig& config) {
    // One byte holds the index, so the set can have at most 256 points if each is to come back as
    // itself.
    return static_cast<std::uint8_t>(config.Locate(vector).GlobalIndex);
}

void NetworkUtils::EncodeRotationData(const Quaternion& rotation, std::int16_t& alpha) {
    alpha = static_cast<std::int16_t>(RoundEven(Yaw(rotation) / 180.0f * 32767.0f));
}

Quaternion NetworkUtils::DecodeRotationData(std::int16_t alpha) {
    return Quaternion::Euler(0.0f, static_cast<float>(alpha) / 32767.0f * 180.0f, 0.0f);
}

void NetworkUtils::EncodeRotationData(const Quaternion& rotation, float maxPartialAngle, std::int16_t& alpha,
                                      std::uint8_t& beta) {
    EncodeRotationData(rotation, alpha);
    beta = EncodePitch(rotation, maxPartialAngle);
}

Quaternion NetworkUtils::DecodeRotationData(std::int16_t alpha, std::uint8_t beta, float maxPartialAngle) {
    return Quaternion::Euler(DecodePitch(beta, maxPartialAngle),
                             static_cast<float>(alpha) / 32767.0f * 180.0f, 0.0f);
}

void NetworkUtils::EncodeRotationData(const Quaternion& rotation, float maxPartialAngle, std::uint8_t& alpha,
                                      std::uint8_t& beta) {
    // A step is 360 / 255, about 1.4 degrees; yaw 0 is stored as 128 and decodes to about 0.7.
    alpha = static_cast<std::uint8_t>(RoundEven((Yaw(rotation) / 180.0f + 1.0f) * 0.5f * 255.0f));
    beta = EncodePitch(rotation, maxPartialAngle);
}

Quaternion NetworkUtils::DecodeRotationData(std::uint8_t alpha, std::uint8_t beta, float maxPartialAngle) {
    return Quaternion::Euler(DecodePitch(beta, maxPartialAngle),
                             (static_cast<float>(alpha) / 255.0f * 2.0f - 1.0f) * 180.0f, 0.0f);
}

}  // namespace fox::matchnet
