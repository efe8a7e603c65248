/*
 * Reduces a byte span to 32 bits; an empty span skips the loop but still goes through the final
 * mix.
 */
#include "shared-logic/base/HashUtils.h"

namespace fox::shared {

namespace {

int32_t AddShiftedLeft(int32_t h, int bits) {
    // Unsigned, since signed overflow would be undefined; bits = 3 multiplies by 9 modulo 2^32.
    const uint32_t u = static_cast<uint32_t>(h);
    return static_cast<int32_t>(u + (u << bits));
}

}  // namespace

int32_t HashUtils::ComputeHash(std::span<const uint8_t> data) {
    uint32_t h = 0x811C9DC5u;
    for (const uint8_t b : data) h = (h ^ b) * 16777619u;
    int32_t s = static_cast<int32_t>(h);
    s = AddShiftedLeft(s, 13);
    s ^= s >> 7;  // arithmetic shift (C++20 defines it for negative values)
    s = AddShiftedLeft(s, 3);
    s ^= s >> 17;
    s = AddShiftedLeft(s, 5);
    return s;
}

}  // namespace fox::shared
