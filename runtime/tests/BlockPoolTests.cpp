#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/BlockPool.h"

namespace fox::rt {
namespace {

struct Small {
    int value = 7;
};
struct Large {
    char bytes[BlockPool::kLargestKept + 1] = {};
};
// A field without an initialiser: value-initialised, as allocate_shared makes it, it is zero.
struct Uninitialised {
    virtual ~Uninitialised() = default;
    std::string text = "kept";
    int plain;
    double values[5];
};

#ifdef FOX_BLOCK_POOL_OFF
#define SKIP_WITHOUT_POOL() GTEST_SKIP() << "the pool passes through under AddressSanitizer"
#else
#define SKIP_WITHOUT_POOL() (void)0
#endif

TEST(BlockPoolTest, AFreedRecordsBlockIsReusedBySameSizedRecords) {
    SKIP_WITHOUT_POOL();
    const std::size_t before = BlockPool::Kept();
    const void* first = nullptr;
    {
        auto record = std::allocate_shared<Small>(PoolAllocator<Small>{});
        first = record.get();
    }
    EXPECT_EQ(BlockPool::Kept(), before + 1);
    auto again = std::allocate_shared<Small>(PoolAllocator<Small>{});
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->value, 7);
    EXPECT_EQ(BlockPool::Kept(), before);
}

TEST(BlockPoolTest, ARecordMadeInAReusedBlockIsValueInitialised) {
    [[maybe_unused]] const void* first = nullptr;
    {
        auto dirty = std::allocate_shared<Uninitialised>(PoolAllocator<Uninitialised>{});
        dirty->plain = -1;
        for (double& v : dirty->values) v = 1.5;
        first = dirty.get();
    }
    auto record = std::allocate_shared<Uninitialised>(PoolAllocator<Uninitialised>{});
#ifndef FOX_BLOCK_POOL_OFF
    EXPECT_EQ(record.get(), first);
#endif
    EXPECT_EQ(record->text, "kept");
    EXPECT_EQ(record->plain, 0);
    for (double v : record->values) EXPECT_EQ(v, 0.0);
}

TEST(BlockPoolTest, LargeBlocksAndSurplusBlocksGoBackToTheAllocator) {
    SKIP_WITHOUT_POOL();
    const std::size_t before = BlockPool::Kept();
    { auto large = std::allocate_shared<Large>(PoolAllocator<Large>{}); }
    EXPECT_EQ(BlockPool::Kept(), before);

    std::vector<std::shared_ptr<Small>> many;
    for (std::size_t i = 0; i < 2 * BlockPool::kKept; ++i)
        many.push_back(std::allocate_shared<Small>(PoolAllocator<Small>{}));
    many.clear();
    EXPECT_LE(BlockPool::Kept(), before + BlockPool::kKept);
}

TEST(BlockPoolTest, LargeBlocksComeInFourSizesPerDoubling) {
    struct Case {
        std::size_t bytes, size;
    };
    for (auto [bytes, size] :
         {Case{513, 640}, Case{640, 640}, Case{641, 768}, Case{1000, 1024}, Case{1024, 1024},
          Case{1025, 1280}, Case{2880, 3072}, Case{4800, 5120}, Case{65535, 65536}, Case{65536, 65536}}) {
        EXPECT_EQ(BlockPool::LargeSize(bytes), size) << bytes;
    }
    // Every request fits its block, wasting at most a quarter of the doubling below it.
    for (std::size_t bytes = BlockPool::kLargest + 1; bytes <= BlockPool::kLargestKept; ++bytes) {
        const std::size_t size = BlockPool::LargeSize(bytes);
        ASSERT_GE(size, bytes);
        ASSERT_LT(size - bytes, std::bit_ceil(bytes) / 8 + 1) << bytes;
        ASSERT_LE(size, BlockPool::kLargestKept);
    }
}

TEST(BlockPoolTest, ALargeArrayIsReusedBySameSizedArraysUpToTheThreadsLimit) {
    SKIP_WITHOUT_POOL();
    // On a new thread, whose lists hold nothing yet.
    std::thread([] {
        PoolAllocator<int> ints;
        int* first = ints.allocate(1000);  // 4,000 bytes in a block of 4,096
        first[999] = 1;
        ints.deallocate(first, 1000);
        EXPECT_EQ(BlockPool::Kept(), 1u);
        int* again = ints.allocate(1020);  // the same size of block
        EXPECT_EQ(again, first);
        again[1019] = 2;
        ints.deallocate(again, 1020);

        // Past the largest kept size, arrays go back at once.
        int* huge = ints.allocate(BlockPool::kLargestKept / sizeof(int) + 1);
        ints.deallocate(huge, BlockPool::kLargestKept / sizeof(int) + 1);
        EXPECT_EQ(BlockPool::Kept(), 1u);

        // At most kLargeKept blocks of one size, and kLargeBytesKept bytes in all.
        std::vector<int*> blocks;
        for (std::size_t n : {std::size_t{16} << 10, std::size_t{14} << 10, std::size_t{12} << 10}) {
            for (std::size_t i = 0; i < BlockPool::kLargeKept + 2; ++i) blocks.push_back(ints.allocate(n));
            for (int* block : blocks) ints.deallocate(block, n);
            blocks.clear();
        }
        // 4 KB kept before, then 8 of 64 KB and 8 of 56 KB, then as many of 48 KB as the bytes allow.
        const std::size_t left = BlockPool::kLargeBytesKept - 4096 - 8 * 65536 - 8 * 57344;
        EXPECT_EQ(BlockPool::Kept(), 1 + 16 + left / 49152);
    }).join();
}

TEST(BlockPoolTest, EachThreadKeepsItsOwnBlocksAndAnEndedThreadKeepsNone) {
    SKIP_WITHOUT_POOL();
    std::shared_ptr<Small> made;
    std::size_t keptInThread = 0;
    std::thread([&] {
        made = std::allocate_shared<Small>(PoolAllocator<Small>{});
        { auto local = std::allocate_shared<Small>(PoolAllocator<Small>{}); }
        keptInThread = BlockPool::Kept();
    }).join();
    EXPECT_EQ(keptInThread, 1u);
    // Made on the ended thread, freed here: this thread keeps it (the block taken first makes room
    // in a list that earlier tests may have filled).
    const auto room = std::allocate_shared<Small>(PoolAllocator<Small>{});
    const std::size_t before = BlockPool::Kept();
    made.reset();
    EXPECT_EQ(BlockPool::Kept(), before + 1);
}

}  // namespace
}  // namespace fox::rt
