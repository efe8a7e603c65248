#pragma once

#include <cstdint>
#include <span>

namespace fox::shared {

struct HashUtils {
    // The state control hash: FNV-1a over the bytes, then a fixed avalanche mix, all in wrapping
    // 32-bit arithmetic with sign-propagating right shifts. Client and back-end compare it after
    // every batch, so it must not change.
    static int32_t ComputeHash(std::span<const uint8_t> data);
};

}  // namespace fox::shared
