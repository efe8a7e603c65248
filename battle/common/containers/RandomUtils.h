#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/Random.h"

namespace fox::battle {

// The bots' shared generator: one per process, made on first use with a time seed; tests seed it.
class RandomUtils {
public:
    static rt::Random& rng();
    static void Seed(std::int32_t seed);

    // Shuffles in place from the back: for n = count down to 2, swap item n − 1 with a random item
    // in [0, n). A list of 0 or 1 items draws no number. Returns the same list.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        for (auto n = static_cast<std::int32_t>(list.size()); n > 1; --n) {
            const std::int32_t k = rng().Next(n);
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
        return list;
    }
};

}  // namespace fox::battle
