#include "runtime/BlockPool.h"

namespace fox::rt {

constinit thread_local BlockPool::FreeLists BlockPool::tLists{};

namespace {

struct LargeBlock {
    LargeBlock* next;
};
struct LargeLists {
    LargeBlock* heads[4 * 7];
    std::size_t counts[4 * 7];
    std::size_t bytes;
};
constinit thread_local LargeLists tLarge{};

}  // namespace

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
        for (std::size_t c = 0; c < BlockPool::kLargeClasses; ++c) {
            while (LargeBlock* block = tLarge.heads[c]) {
                tLarge.heads[c] = block->next;
                ::operator delete(static_cast<void*>(block));
            }
            tLarge.counts[c] = 0;
        }
        tLarge.bytes = 0;
        lists.gone = true;
    }
};

bool BlockPool::Keep() noexcept {
    if (tLists.gone) return false;
    thread_local BlockPoolRelease release;
    return true;
}

void* BlockPool::AllocateLarge(std::size_t bytes) {
    static_assert(sizeof(LargeLists::heads) / sizeof(LargeBlock*) == kLargeClasses);
    const std::size_t c = LargeClassOf(bytes);
    if (LargeBlock* block = tLarge.heads[c]) {
        tLarge.heads[c] = block->next;
        --tLarge.counts[c];
        tLarge.bytes -= LargeSize(bytes);
        return block;
    }
    return ::operator new(LargeSize(bytes));
}

void BlockPool::DeallocateLarge(void* block, std::size_t bytes) noexcept {
    const std::size_t c = LargeClassOf(bytes);
    const std::size_t size = LargeSize(bytes);
    if (tLarge.counts[c] >= kLargeKept || tLarge.bytes + size > kLargeBytesKept || !Keep()) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<LargeBlock*>(block);
    free->next = tLarge.heads[c];
    tLarge.heads[c] = free;
    ++tLarge.counts[c];
    tLarge.bytes += size;
}

std::size_t BlockPool::Kept() noexcept {
    if (tLists.gone) return 0;
    std::size_t kept = 0;
    for (auto count : tLists.counts) kept += count;
    for (auto count : tLarge.counts) kept += count;
    return kept;
}

}  // namespace fox::rt
