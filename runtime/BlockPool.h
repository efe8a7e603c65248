#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

// Decoded records are many small blocks that die together soon after: a per-thread free list per
// block size keeps them off the general allocator's slow paths. A decode's few large arrays (its
// long lists and maps) are kept too: the general allocator serves a large request by first merging
// every small block freed so far, whoever freed them, and a decode whose large arrays come from the
// pool never pays that. Under AddressSanitizer the pool is a pass-through, so every freed block is
// still checked.
#if defined(__SANITIZE_ADDRESS__)
#define FOX_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOX_BLOCK_POOL_OFF 1
#endif
#endif

namespace fox::rt {

// Every block, kept or not, comes from and goes back to the general operator new and delete: a block
// taken on one thread and freed on another joins the freeing thread's list (or goes back), so records
// and maps may move between threads freely.
class BlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kClasses = kLargest / kGranule;
    // Blocks kept per size and thread; more go back to the general allocator.
    static constexpr std::size_t kKept = 256;
    // Large blocks: four sizes per doubling above kLargest, the largest kept kLargestKept.
    static constexpr std::size_t kLargestKept = std::size_t{64} << 10;
    static constexpr std::size_t kLargeKept = 8;
    // Bytes of large blocks a thread keeps at most.
    static constexpr std::size_t kLargeBytesKept = std::size_t{1} << 20;

    // bytes is at most kLargest.
    static void* Allocate(std::size_t bytes) {
        const std::size_t c = ClassOf(bytes);
        if (void* block = tLists.small[c].Pop()) return block;
        return ::operator new((c + 1) * kGranule);
    }
    // bytes as given to the Allocate that returned the block.
    static void Deallocate(void* block, std::size_t bytes) noexcept {
        FreeList& list = tLists.small[ClassOf(bytes)];
        if (list.count == 0 || list.count >= kKept) {
            if (list.count >= kKept || !Keep()) {
                ::operator delete(block);
                return;
            }
        }
        list.Push(block);
    }
    // kLargest < bytes <= kLargestKept. The block holds LargeSize(bytes).
    static void* AllocateLarge(std::size_t bytes);
    static void DeallocateLarge(void* block, std::size_t bytes) noexcept;
    static constexpr std::size_t LargeSize(std::size_t bytes) {
        const std::size_t c = LargeClassOf(bytes);
        const std::size_t octave = kLargest << (c / 4);
        return octave + (c % 4 + 1) * (octave / 4);
    }
    // Blocks the calling thread keeps for reuse, large ones included.
    static std::size_t Kept() noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct FreeList {
        FreeBlock* head;
        std::size_t count;
        void* Pop() noexcept {
            FreeBlock* block = head;
            if (block) {
                head = block->next;
                --count;
            }
            return block;
        }
        void Push(void* block) noexcept {
            auto* free = static_cast<FreeBlock*>(block);
            free->next = head;
            head = free;
            ++count;
        }
    };
    static constexpr std::size_t ClassOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }
    // Class c holds blocks of kLargest * 2^(c / 4) * (1 + (c % 4 + 1) / 4) bytes.
    static constexpr std::size_t LargeClassOf(std::size_t bytes) {
        std::size_t octave = 0;
        while ((kLargest << (octave + 1)) < bytes) ++octave;
        const std::size_t base = kLargest << octave;
        return octave * 4 + (bytes - base - 1) / (base / 4);
    }
    static constexpr std::size_t kLargeClasses = 4 * 7;  // kLargest << 7 == kLargestKept
    static_assert((kLargest << 7) == kLargestKept);
    // Plain data, so the fast paths reach it without a thread-local guard.
    struct FreeLists {
        FreeList small[kClasses];
        FreeList large[kLargeClasses];
        std::size_t largeBytes;
        bool gone;
    };
    // Before a thread keeps its first block of a size: false once the thread's lists are released.
    static bool Keep() noexcept;
    static constinit thread_local FreeLists tLists;
    friend struct BlockPoolRelease;
};

// Takes arrays of up to the pool's largest kept block from the pool and larger ones from operator new:
// the record and its control block of std::allocate_shared in one pooled block, a small container's
// storage (a map of a few entries) in another, a long list's array in a large one.
template <class T>
struct PoolAllocator {
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (Pooled(n)) return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
        if (PooledLarge(n)) return static_cast<T*>(BlockPool::AllocateLarge(n * sizeof(T)));
        if (n > kMost) throw std::bad_array_new_length();
        if constexpr (kOverAligned) {
            return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
        } else {
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (Pooled(n)) {
            BlockPool::Deallocate(p, n * sizeof(T));
        } else if (PooledLarge(n)) {
            BlockPool::DeallocateLarge(p, n * sizeof(T));
        } else if constexpr (kOverAligned) {
            ::operator delete (p, std::align_val_t{alignof(T)});
        } else {
            ::operator delete(p);
        }
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr bool kOverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kMost = static_cast<std::size_t>(-1) / sizeof(T);
    static constexpr bool Pooled([[maybe_unused]] std::size_t n) {
#ifdef FOX_BLOCK_POOL_OFF
        return false;
#else
        // An empty request goes to operator new, which gives it a pointer of its own.
        return alignof(T) <= BlockPool::kGranule && n != 0 && n <= BlockPool::kLargest / sizeof(T);
#endif
    }
    static constexpr bool PooledLarge([[maybe_unused]] std::size_t n) {
#ifdef FOX_BLOCK_POOL_OFF
        return false;
#else
        return alignof(T) <= BlockPool::kGranule && n > BlockPool::kLargest / sizeof(T) &&
               n <= BlockPool::kLargestKept / sizeof(T);
#endif
    }
};

}  // namespace fox::rt
