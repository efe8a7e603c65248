#pragma once

#include <cstddef>
#include <new>

// Decoded records are many small blocks that die together soon after: a per-thread free list per
// block size keeps them off the general allocator's slow paths. Under AddressSanitizer the pool is
// a pass-through, so every freed block is still checked.
#if defined(__SANITIZE_ADDRESS__)
#define FOX_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOX_BLOCK_POOL_OFF 1
#endif
#endif

namespace fox::platform::codec {

class BlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kClasses = kLargest / kGranule;
    // Blocks kept per size and thread; more go back to the general allocator.
    static constexpr std::size_t kKept = 256;

    static void* Allocate(std::size_t bytes) {
        const std::size_t c = ClassOf(bytes);
        FreeLists& lists = tLists;
        if (FreeBlock* block = lists.heads[c]) {
            lists.heads[c] = block->next;
            --lists.counts[c];
            return block;
        }
        return ::operator new((c + 1) * kGranule);
    }
    static void Deallocate(void* block, std::size_t bytes) noexcept {
        const std::size_t c = ClassOf(bytes);
        FreeLists& lists = tLists;
        if (lists.counts[c] == 0 || lists.counts[c] >= kKept) {
            if (lists.counts[c] >= kKept || !Keep()) {
                ::operator delete(block);
                return;
            }
        }
        auto* free = static_cast<FreeBlock*>(block);
        free->next = lists.heads[c];
        lists.heads[c] = free;
        ++lists.counts[c];
    }
    // Blocks the calling thread keeps for reuse.
    static std::size_t Kept() noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // Plain data, so the fast paths reach it without a thread-local guard.
    struct FreeLists {
        FreeBlock* heads[kClasses];
        std::size_t counts[kClasses];
        bool gone;
    };
    static constexpr std::size_t ClassOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }
    // Before a thread keeps its first block of a size: false once the thread's lists are released.
    static bool Keep() noexcept;
    static constinit thread_local FreeLists tLists;
    friend struct BlockPoolRelease;
};

// For std::allocate_shared: the record and its control block in one pooled block.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1 && Pooled()) return static_cast<T*>(BlockPool::Allocate(sizeof(T)));
        return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1 && Pooled()) {
            BlockPool::Deallocate(p, sizeof(T));
        } else {
            ::operator delete (p, std::align_val_t{alignof(T)});
        }
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr bool Pooled() {
#ifdef FOX_BLOCK_POOL_OFF
        return false;
#else
        return sizeof(T) <= BlockPool::kLargest && alignof(T) <= BlockPool::kGranule;
#endif
    }
};

}  // namespace fox::platform::codec
