#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace fox::rt {

// The original runtime's seeded generator (Knuth's subtractive method with its constants), step for
// step: the shared rules shuffle with it and the back-end replays the same seeds, so every peer must
// draw the same numbers. Seeding wraps on overflow like the original's unchecked arithmetic.
class Random {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    // Seeded from the millisecond tick count, like the original's parameterless constructor.
    Random();
    explicit Random(int32_t seed);

    // [0, 2147483647).
    int32_t Next() { return InternalSample(); }
    // [0, maxValue); std::invalid_argument for a negative maxValue.
    int32_t Next(int32_t maxValue);
    // [minValue, maxValue); std::invalid_argument when minValue > maxValue.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1).
    double NextDouble() { return Sample(); }
    // Each byte is one draw modulo 256.
    void NextBytes(std::span<uint8_t> buffer);

    // The millisecond tick count the parameterless constructor seeds from (wraps like the original's).
    static int32_t TickCount();

private:
    double Sample() { return InternalSample() * (1.0 / MBIG); }
    int32_t InternalSample();
    double GetSampleForLargeRange();

    std::array<int32_t, 56> seed_array_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace fox::rt
