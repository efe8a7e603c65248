#include "runtime/BlockPool.h"

namespace fox::rt {

constinit thread_local BlockPool::FreeLists BlockPool::tLists{};

// Gives a thread's kept blocks back when the thread ends; blocks freed later (by other thread-local or
// static objects) go straight to the general allocator.
struct BlockPoolRelease {
    ~BlockPoolRelease() {
        auto& lists = BlockPool::tLists;
        for (std::size_t c = 0; c < BlockPool::kClasses; ++c) {
            while (BlockPool::FreeBlock* block = lists.heads[c]) {
                lists.heads[c] = block->next;
                ::operator delete(static_cast<void*>(block));
            }
            // At the limit, so a later free never keeps its block.
            lists.counts[c] = BlockPool::kKept;
        }
        lists.gone = true;
    }
};

bool BlockPool::Keep() noexcept {
    if (tLists.gone) return false;
    thread_local BlockPoolRelease release;
    return true;
}

std::size_t BlockPool::Kept() noexcept {
    if (tLists.gone) return 0;
    std::size_t kept = 0;
    for (auto count : tLists.counts) kept += count;
    return kept;
}

}  // namespace fox::rt
