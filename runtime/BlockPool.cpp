#include "runtime/BlockPool.h"

namespace fox::rt {

constinit thread_local BlockPool::FreeLists BlockPool::tLists{};

// Gives a thread's kept blocks back when the thread ends; blocks freed later (by other thread-local or
// static objects) go straight to the general allocator.
struct BlockPoolRelease {
    static void Release(BlockPool::FreeList& list, std::size_t limit) noexcept {
        while (void* block = list.Pop()) ::operator delete(block);
        // At the limit, so a later free never keeps its block.
        list.count = limit;
    }
    ~BlockPoolRelease() {
        auto& lists = BlockPool::tLists;
        for (auto& list : lists.small) Release(list, BlockPool::kKept);
        for (auto& list : lists.large) Release(list, BlockPool::kLargeKept);
        lists.largeBytes = 0;
        lists.gone = true;
    }
};

bool BlockPool::Keep() noexcept {
    if (tLists.gone) return false;
    thread_local BlockPoolRelease release;
    return true;
}

void* BlockPool::AllocateLarge(std::size_t bytes) {
    if (void* block = tLists.large[LargeClassOf(bytes)].Pop()) {
        tLists.largeBytes -= LargeSize(bytes);
        return block;
    }
    return ::operator new(LargeSize(bytes));
}

void BlockPool::DeallocateLarge(void* block, std::size_t bytes) noexcept {
    FreeList& list = tLists.large[LargeClassOf(bytes)];
    const std::size_t size = LargeSize(bytes);
    if (list.count >= kLargeKept || tLists.largeBytes + size > kLargeBytesKept ||
        (list.count == 0 && !Keep())) {
        ::operator delete(block);
        return;
    }
    list.Push(block);
    tLists.largeBytes += size;
}

std::size_t BlockPool::Kept() noexcept {
    if (tLists.gone) return 0;
    std::size_t kept = 0;
    for (const auto& list : tLists.small) kept += list.count;
    for (const auto& list : tLists.large) kept += list.count;
    return kept;
}

}  // namespace fox::rt
