/*
 * Replaces the global operator new and delete so that the bytes held through them are counted,
 * along with their highest total. The allocating forms end in Counted, which adds a block's usable
 * size, and the deleting forms end in Release, which subtracts it. Both work on two process-wide
 * atomics that AllocationCounter reads. A block's size is asked of the allocator on both sides, so
 * nothing has to be stored with the block.
 */
#include "platform/tests/memory/AllocationCounter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace fox::platform::test {
namespace {

// Relaxed ordering is enough here: the atomics carry only numbers and publish no other memory to
// other threads.
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

// Adds a new block to the totals and passes it on; null becomes std::bad_alloc. It uses the usable
// size, not the requested one, because Release can only ask for the former, and the two must
// cancel out.
void* Counted(void* p) {
    if (p == nullptr) throw std::bad_alloc();
    size_t size = malloc_usable_size(p);
    size_t now = g_live.fetch_add(size, std::memory_order_relaxed) + size;
    size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends either when this total is stored or when
    // another thread has stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void* Allocate(size_t size) {
    // malloc(0) may return null, which Counted would take for a failure, so a zero request becomes
    // one byte.
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void* AllocateAligned(size_t size, std::align_val_t align) {
    void* p = nullptr;
    // posix_memalign refuses alignments below the size of a pointer; with 8-byte pointers, a
    // request for 4 is raised to 8.
    size_t a = std::max(static_cast<size_t>(align), sizeof(void*));
    return Counted(posix_memalign(&p, a, size == 0 ? 1 : size) == 0 ? p : nullptr);
}

void Release(void* p) {
    if (p == nullptr) return;
    // The size has to be read before free, after which the block may no longer be queried.
    g_live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

size_t AllocationCounter::Live() {
    return g_live.load(std::memory_order_relaxed);
}
size_t AllocationCounter::Peak() {
    return g_peak.load(std::memory_order_relaxed);
}
void AllocationCounter::ResetPeak() {
    // Starts from the current total, not zero, since the blocks already held still count towards
    // the peak.
    g_peak.store(g_live.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

}  // namespace fox::platform::test

using fox::platform::test::Allocate;
using fox::platform::test::AllocateAligned;
using fox::platform::test::Release;

// Every form, so that none falls through to another allocator's (a sanitizer's runtime defines them all).
void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// Counted reports failure by throwing, which must not leave a noexcept function, so it is turned
// into null here.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
// The size argument is ignored in favour of the allocator's own figure, which is what was added.
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}
// Memory from posix_memalign is released with plain free, so aligned blocks need no separate path.
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    Release(p);
}
