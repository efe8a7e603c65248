#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "match-network/utils/SphereDistributionConfig.h"

namespace fox::matchnet {

// Packs floats, flags, positions, directions and rotations into bytes and 16-bit integers for the
// observed-object stream.
class NetworkUtils {
public:
    // No coordinate of a position (or velocity) from a peer is taken beyond this, in metres.
    static constexpr float PositionLimit = 10000.0f;

    // A float in -1..1 as one byte: 0 is 127, -1 is 0, 1 is 255.
    // Inline: five of each per unit and serialization tick.
    static std::uint8_t EncodeFactor(float value) {
        // Clamped in the forms of the hardware min and max, so five go without a branch each; a NaN
        // comes out of them as 1 and is never converted: it travels as the middle, 0.
        const float v = std::max(-1.0f, std::min(1.0f, value));
        const auto byte = static_cast<std::uint8_t>(static_cast<std::int32_t>((v + 1.0f) * 0.5f * 255.0f));
        return value == value ? byte : std::uint8_t{127};
    }
    static void EncodeFactor(float value, std::uint8_t& result) { result = EncodeFactor(value); }
    // Up to eight at once, each byte EncodeFactor's: the same clamps (minps and maxps keep the scalar
    // min and max's NaN answers), products in the same order and truncation, lane by lane.
    template <std::size_t N>
    requires(N >= 1 && N <= 8)
        [[gnu::always_inline]] static void EncodeFactors(const std::array<float, N>& values,
                                                         std::array<std::uint8_t, N>& bytes) {
#if defined(__SSE2__)
        // Lanes set from the values one by one: a wide load of floats just stored one by one would wait
        // for the stores to reach the cache.
        const auto at = [&](std::size_t i) { return i < N ? values[i] : 0.0f; };
        const __m128i low = EncodeFactorLanes(_mm_setr_ps(at(0), at(1), at(2), at(3)));
        const __m128i high =
            N > 4 ? EncodeFactorLanes(_mm_setr_ps(at(4), at(5), at(6), at(7))) : _mm_setzero_si128();
        // 0..255 in every lane, so the saturating packs are plain narrowings.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(low, high), _mm_setzero_si128());
        const auto eight = static_cast<std::uint64_t>(_mm_cvtsi128_si64(packed));
        std::memcpy(bytes.data(), &eight, N);
#else
        for (std::size_t i = 0; i < N; ++i) bytes[i] = EncodeFactor(values[i]);
#endif
    }
    // From a table rather than by a division each.
    static float DecodeFactor(std::uint8_t value) {
        return kDecodedFactors[value];
    }

    static bool GetBit(std::uint8_t value, std::int32_t bit) {
        return ((value >> bit) & 1u) != 0;
    }
    static bool GetBit(std::int16_t value, std::int32_t bit) {
        return ((static_cast<std::uint16_t>(value) >> bit) & 1u) != 0;
    }
    static bool GetBit(std::int32_t value, std::int32_t bit) {
        return ((static_cast<std::uint32_t>(value) >> bit) & 1u) != 0;
    }
    // Bit i of the array becomes bit i of the result; a longer array than the result holds is an
    // argument error.
    static std::uint8_t ConvertToByte(std::span<const bool> bits);
    static std::int16_t ConvertToShort(std::span<const bool> bits);
    static std::int32_t ConvertToInt(std::span<const bool> bits);

    // Logs "Position is out of range" and clamps when the position lies outside maxMapSize.
    static void EncodePositionData(engine::Vector3 position, float maxMapSize, std::int16_t& x,
                                   std::int16_t& y, std::int16_t& z);
    static engine::Vector3 DecodePositionData(std::int16_t x, std::int16_t y, std::int16_t z,
                                              float maxMapSize);

    // The index of the set's point whose ring and place in the ring the direction falls in
    // (SphereDistributionConfig::Locate): the nearest point or one beside it.
    static std::uint8_t EncodeNormalizedVector(engine::Vector3 vector,
                                               const SphereDistributionConfig& config);
    static std::uint8_t EncodeNormalizedVector(engine::Vector3 vector) {
        return EncodeNormalizedVector(vector, SphereDistributionConfig::Instance());
    }
    // An index outside the distribution gives the zero vector. Inline, as a call would cost more than
    // the look-up.
    static engine::Vector3 DecodeNormalizedVector(std::uint8_t index,
                                                  const SphereDistributionConfig& config) {
        return index < config.GlobalPointArray.size() ? config.GlobalPointArray[index] : engine::Vector3();
    }
    static engine::Vector3 DecodeNormalizedVector(std::uint8_t index) {
        return DecodeNormalizedVector(index, SphereDistributionConfig::Instance());
    }

    // Yaw only, 16 bits.
    static void EncodeRotationData(const engine::Quaternion& rotation, std::int16_t& alpha);
    static engine::Quaternion DecodeRotationData(std::int16_t alpha);
    // Yaw in 16 bits and pitch in 8, the pitch clamped to +-maxPartialAngle.
    static void EncodeRotationData(const engine::Quaternion& rotation, float maxPartialAngle,
                                   std::int16_t& alpha, std::uint8_t& beta);
    static engine::Quaternion DecodeRotationData(std::int16_t alpha, std::uint8_t beta,
                                                 float maxPartialAngle);
    // Yaw and pitch in 8 bits each.
    static void EncodeRotationData(const engine::Quaternion& rotation, float maxPartialAngle,
                                   std::uint8_t& alpha, std::uint8_t& beta);
    static engine::Quaternion DecodeRotationData(std::uint8_t alpha, std::uint8_t beta,
                                                 float maxPartialAngle);

private:
#if defined(__SSE2__)
    [[gnu::always_inline]] static __m128i EncodeFactorLanes(__m128 value) {
        const __m128 clamped = _mm_max_ps(_mm_min_ps(value, _mm_set1_ps(1.0f)), _mm_set1_ps(-1.0f));
        const __m128 scaled = _mm_mul_ps(
            _mm_mul_ps(_mm_add_ps(clamped, _mm_set1_ps(1.0f)), _mm_set1_ps(0.5f)), _mm_set1_ps(255.0f));
        const __m128i bytes = _mm_cvttps_epi32(scaled);
        const __m128i ordered = _mm_castps_si128(_mm_cmpord_ps(value, value));
        return _mm_or_si128(_mm_and_si128(ordered, bytes), _mm_andnot_si128(ordered, _mm_set1_epi32(127)));
    }
#endif
    // value / 255 * 2 - 1 for every byte, computed as that formula is.
    static constexpr std::array<float, 256> kDecodedFactors = [] {
        std::array<float, 256> decoded{};
        for (int i = 0; i < 256; ++i)
            decoded[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f * 2.0f - 1.0f;
        return decoded;
    }();
};

}  // namespace fox::matchnet
