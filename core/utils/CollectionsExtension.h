#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "runtime/Random.h"

namespace fox::engine {
class Random;
}

namespace fox::core {

// In-place shuffles and a random pick over any indexable list (size() and operator[]).
//
// The seeded shuffle is part of the shared rules: the back-end replays it with the same seed, so it
// draws from the original runtime's seeded generator and swaps exactly as the original did.
struct CollectionsExtension {
    // Unpredictable order (seeded from the tick count).
    template <class List>
    static List& Shuffle(List& list) {
        rt::Random rng;
        return ShuffleWith(list, rng);
    }

    // The same seed and input order always give the same order.
    template <class List>
    static List& Shuffle(List& list, int32_t seed) {
        rt::Random rng(seed);
        return ShuffleWith(list, rng);
    }

    // A uniformly drawn element, from the engine's shared random stream; std::out_of_range when empty.
    // The stream is only named here, so that the shuffles stay engine-free for the rules: a caller
    // includes "engine/math/Random.h".
    template <class List, class EngineRandom = engine::Random>
    static auto& RandomElement(List& list) {
        if (list.size() == 0) throw std::out_of_range("Index was out of range.");
        const int index = EngineRandom::Range(0, static_cast<int>(list.size()));
        return list[static_cast<size_t>(index)];
    }

private:
    template <class List>
    static List& ShuffleWith(List& list, rt::Random& rng) {
        int32_t n = static_cast<int32_t>(list.size());
        while (n > 1) {
            const int32_t k = rng.Next(n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
        return list;
    }
};

}  // namespace fox::core
