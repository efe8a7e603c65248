#include <gtest/gtest.h>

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
    char bytes[BlockPool::kLargest + 1] = {};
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
