/*
 * Fills a table from the seed, then draws numbers by subtracting two entries that lie 21 slots
 * apart on a ring of 55 and writing the result back. Bounded, floating-point and byte draws all go
 * through InternalSample, so an extra draw shifts the numbers that follow.
 */
#include "runtime/Random.h"

#include <chrono>
#include <stdexcept>

namespace fox::rt {

namespace {

// Two's-complement wrap-around, as the original's unchecked int arithmetic.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

Random::Random() : Random(TickCount()) {}

Random::Random(int32_t seed) {
    // INT32_MIN has no positive int32_t counterpart, so it becomes INT32_MAX. Seeds 5 and -5 give
    // the same sequence.
    const int32_t subtraction = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    int32_t mj = MSEED - subtraction;
    seed_array_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once: 21,
        // 42, 8, 29 and so on. Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seed_array_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = seed_array_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seed_array_[i] = WrapSub(seed_array_[i], seed_array_[1 + (i + 30) % 55]);
            if (seed_array_[i] < 0) seed_array_[i] = WrapAdd(seed_array_[i], MBIG);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int32_t Random::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t r = WrapSub(seed_array_[inext_], seed_array_[inextp_]);
    // Keeps the result below MBIG, so Sample stays under 1.
    if (r == MBIG) --r;
    if (r < 0) r = WrapAdd(r, MBIG);
    seed_array_[inext_] = r;
    return r;
}

double Random::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw picks the sign. The shifted value then lies between 0 and 4294967292 and is
    // divided by 4294967293, which keeps it below 1.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += INT32_MAX - 1;
    d /= 2.0 * static_cast<uint32_t>(INT32_MAX) - 1;
    return d;
}

int32_t Random::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::invalid_argument("'maxValue' must be greater than zero.");
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("'minValue' cannot be greater than maxValue.");
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    // Equal bounds return minValue but still use one draw; a range above INT32_MAX uses two.
    if (range <= INT32_MAX) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) +
                                minValue);
}

void Random::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& b : buffer) b = static_cast<uint8_t>(InternalSample() % 256);
}

int32_t Random::TickCount() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

}  // namespace fox::rt
