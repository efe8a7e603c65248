#pragma once

#include <cstddef>

namespace fox::platform::test {

// Counts the bytes this process holds through operator new (as the allocator sized each block). A
// program that links AllocationCounter.cpp replaces the global operator new and delete with counting
// ones, so only the memory-test programs link it.
class AllocationCounter {
public:
    static size_t Live();
    // The highest Live() since the last ResetPeak().
    static size_t Peak();
    static void ResetPeak();

    // The most memory held while `fn` runs, above what was held before it.
    template <class F>
    static size_t PeakDuring(F&& fn) {
        size_t before = Live();
        ResetPeak();
        fn();
        return Peak() - before;
    }
};

}  // namespace fox::platform::test
