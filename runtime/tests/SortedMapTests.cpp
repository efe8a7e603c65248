/*
 * Runs one script of steps on a std::map and a SortedMap and compares the text each step returns,
 * the entries in order and the sizes. Separate tests cover building from unsorted input, bulk
 * appending, lookup by view and range erasing. The storage tests then follow blocks by the address
 * of a map's first entry and by the change in BlockPool::Kept() on the current thread, so where
 * those counts are read matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/BlockPool.h"
#include "runtime/SortedMap.h"

namespace fox::rt {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// The vector keeps iteration order, so comparing two results checks the ordering as well as the
// contents. Each map entry, whose key is const, converts to the vector's pair with a plain key.
template <class M>
Entries EntriesOf(const M& m) {
    return Entries(m.begin(), m.end());
}

// One step applied to both maps; what it returns (found, inserted, the value reached, the count) is
// written down so that the two results can be compared.
struct Step {
    const char* name;
    std::function<std::string(std::map<std::string, int>&)> on_std;
    std::function<std::string(SortedMap<std::string, int>&)> on_ours;
};

// The one generic lambda is stored in both std::function members and so is instantiated for each
// map type. A step must therefore compile against std::map as well as SortedMap.
template <class F>
Step Both(const char* name, F f) {
    return Step{name, f, f};
}

// The end test comes first because the end iterator must not be dereferenced. An entry reads as
// "m=1".
template <class It, class M>
std::string Where(const M& m, It it) {
    return it == m.end() ? "end" : it->first + "=" + std::to_string(it->second);
}

// The steps share both maps and depend on their order. By the time the lookups run, the maps hold
// a=97, c=99, m=1, n=9, o=3, q=5 and z=122, so a step added or moved earlier changes what the
// later ones exercise.
TEST(SortedMap, EveryOperationAgreesWithStdMap) {
    const std::vector<Step> steps = {
        Both("emplace new",
             [](auto& m) {
                 auto [it, inserted] = m.emplace("m", 1);
                 return Where(m, it) + (inserted ? " new" : " old");
             }),
        Both("emplace present keeps the value",
             [](auto& m) {
                 auto [it, inserted] = m.emplace("m", 2);
                 return Where(m, it) + (inserted ? " new" : " old");
             }),
        Both("try_emplace before and after",
             [](auto& m) {
                 std::string out;
                 // The value is the key's character code, and the second "c" is refused: the text
                 // is "c=99+ z=122+ a=97+ c=99- ".
                 for (const char* k : {"c", "z", "a", "c"}) {
                     auto [it, inserted] = m.try_emplace(k, static_cast<int>(k[0]));
                     out += Where(m, it) + (inserted ? "+ " : "- ");
                 }
                 return out;
             }),
        Both("insert pair",
             [](auto& m) {
                 auto first = m.insert({"q", 5});
                 auto again = m.insert({"q", 6});
                 return Where(m, first.first) + std::to_string(first.second) + std::to_string(again.second);
             }),
        Both("operator[] adds a default then assigns",
             [](auto& m) {
                 // Indexing an absent key inserts a value-initialised int, so before is 0.
                 int before = m["n"];
                 m["n"] = 9;
                 std::string key = "o";
                 // An rvalue key takes the moving form of operator[]. The new entry starts at 0
                 // and ends at 3, which makes the step's text "0 9 3".
                 m[std::move(key)] += 3;
                 return std::to_string(before) + " " + std::to_string(m["n"]) + " " + std::to_string(m["o"]);
             }),
        Both("find count contains",
             [](auto& m) {
                 // Present and absent keys alternate, giving "c=99 end 1010".
                 return Where(m, m.find("c")) + " " + Where(m, m.find("b")) + " " +
                        std::to_string(m.count("z")) + std::to_string(m.count("y")) +
                        std::to_string(m.contains("a")) + std::to_string(m.contains("0"));
             }),
        Both("bounds between, on and past the keys",
             [](auto& m) {
                 std::string out;
                 // "" lies before the first key and "zz" past the last. For "b", which is absent,
                 // both bounds give c=99; for "c", the lower bound is c=99 and the upper one m=1.
                 for (const char* k : {"", "a", "b", "c", "zz"})
                     out += Where(m, m.lower_bound(k)) + "/" + Where(m, m.upper_bound(k)) + " ";
                 auto [lo, hi] = m.equal_range("m");
                 // An absent key yields an empty range at the place it would be inserted, so both
                 // ends are c=99.
                 auto [missingLo, missingHi] = m.equal_range("b");
                 return out + Where(m, lo) + "-" + Where(m, hi) + " " + Where(m, missingLo) + "-" +
                        Where(m, missingHi);
             }),
        Both("at",
             [](auto& m) {
                 std::string out = std::to_string(m.at("q"));
                 try {
                     (void)m.at("missing");
                 } catch (const std::out_of_range&) {
                     out += " out_of_range";
                 }
                 return out;
             }),
        Both("erase by key",
             [](auto& m) {
                 return std::to_string(m.erase("o")) + std::to_string(m.erase("o")) + " " +
                        std::to_string(m.size());
             }),
        Both("erase while iterating",
             [](auto& m) {
                 // The documented loop: erase(it) hands back the next entry.
                 for (auto it = m.begin(); it != m.end();) {
                     // The iterator advances only when nothing was erased, since erase already
                     // returns the following entry and a further ++ would skip it. Only z=122 has
                     // an even value, so one entry is left.
                     if (it->second % 2 == 1)
                         it = m.erase(it);
                     else
                         ++it;
                 }
                 return std::to_string(m.size());
             }),
        Both("values change in place",
             [](auto& m) {
                 // The binding is a reference, so the addition reaches the stored value: z becomes
                 // 122 + 1 = 123.
                 for (auto& [k, v] : m) v += static_cast<int>(k.size());
                 return std::to_string(m.begin()->second);
             }),
        Both("clear and refill",
             [](auto& m) {
                 // The copy must keep z=123 after the original is cleared. The refilled map holds
                 // only k=1, so the text is "101": emptied, not equal, one entry.
                 auto copy = m;
                 m.clear();
                 bool emptied = m.empty();
                 m.emplace("k", 1);
                 return std::to_string(emptied) + std::to_string(copy == m) + std::to_string(m.size());
             }),
    };
    std::map<std::string, int> expected;
    SortedMap<std::string, int> ours;
    // EXPECT rather than ASSERT lets the script run on after a mismatch, and the trace names the
    // step that failed.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.on_ours(ours), step.on_std(expected));
        EXPECT_EQ(EntriesOf(ours), EntriesOf(expected));
        EXPECT_EQ(ours.size(), expected.size());
    }
}

// For this input the survivors are a=4, b=2 and d=1; the later d=3 and b=5 are dropped. Range
// construction of std::map has the same rule, so it can supply the expected result.
TEST(SortedMap, BuiltFromUnsortedEntriesKeepsTheFirstOfARepeatedKey) {
    const Entries input = {{"d", 1}, {"b", 2}, {"d", 3}, {"a", 4}, {"b", 5}};
    const std::map<std::string, int> expected(input.begin(), input.end());
    const SortedMap<std::string, int> ours(input.begin(), input.end());
    EXPECT_EQ(EntriesOf(ours), EntriesOf(expected));
    const SortedMap<std::string, int> listed{{"y", 1}, {"x", 2}, {"y", 3}};
    EXPECT_EQ(EntriesOf(listed), (Entries{{"x", 2}, {"y", 1}}));
    EXPECT_EQ(listed, (SortedMap<std::string, int>{{"x", 2}, {"y", 1}}));
    // The keys match and only y's value differs, so equality has to look at values too.
    EXPECT_FALSE(listed == (SortedMap<std::string, int>{{"x", 2}, {"y", 4}}));
}

// AppendUnordered leaves sorting to RestoreOrder, so lookups and ordered reads come only after
// that call. Its result is true when the keys are distinct and false when one repeats, and a
// repeat is not removed.
TEST(SortedMap, AppendedEntriesAreSortedStablyAndRepeatsReported) {
    SortedMap<int, std::string> m;
    for (auto [k, v] : std::vector<std::pair<int, const char*>>{{3, "c"}, {1, "a"}, {2, "b"}})
        m.AppendUnordered(k, v);
    EXPECT_TRUE(m.RestoreOrder());
    EXPECT_EQ(m.begin()->second, "a");
    EXPECT_EQ(m.find(3)->second, "c");
    m.AppendUnordered(2, "second b");
    EXPECT_FALSE(m.RestoreOrder());
    ASSERT_EQ(m.size(), 4u);
    // Both are kept, the first appended first.
    EXPECT_EQ(std::next(m.begin())->second, "b");
    EXPECT_EQ(std::next(m.begin(), 2)->second, "second b");
}

// std::less<> can compare a std::string with a string_view or a literal directly, which lets the
// lookups take either as the key.
TEST(SortedMap, TransparentComparisonFindsByView) {
    SortedMap<std::string, int, std::less<>> m{{"beta", 2}, {"alpha", 1}};
    const std::string_view key = "beta";
    EXPECT_EQ(m.find(key)->second, 2);
    EXPECT_TRUE(m.contains("alpha"));
    EXPECT_EQ(m.count(std::string_view("gamma")), 0u);
    EXPECT_EQ(m.at(key), 2);
    // "b" is not a key but sorts before "beta" and after "alpha", so the lower bound lands on
    // "beta".
    EXPECT_EQ(m.lower_bound(std::string_view("b"))->first, "beta");
    EXPECT_EQ(m.upper_bound("alpha")->first, "beta");
    // A reverse comparison is the order too.
    SortedMap<int, int, std::greater<>> down{{1, 0}, {3, 0}, {2, 0}};
    EXPECT_EQ(down.begin()->first, 3);
    // Under std::greater the order is 3, 2, 1, and the lower bound is the first key that does not
    // come before 2 in that order.
    EXPECT_EQ(down.lower_bound(2)->first, 2);
}

TEST(SortedMap, EraseIfAndRanges) {
    SortedMap<int, int> m{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // The unqualified call finds erase_if through the map's own namespace. It returns the number
    // removed, here keys 2 and 4.
    EXPECT_EQ(erase_if(m, [](const auto& e) { return e.first % 2 == 0; }), 2u);
    EXPECT_EQ(m, (SortedMap<int, int>{{1, 1}, {3, 3}}));
    m.erase(m.begin(), m.end());
    EXPECT_TRUE(m.empty());
    m.reserve(8);
    EXPECT_GE(m.capacity(), 8u);
}

// ---- Storage: small maps' blocks come from the block pool, larger ones from operator new ----

using Texts = SortedMap<std::string, int>;

// Keys sort as text, so "key_10" comes before "key_2". A count of 0 gives an empty map.
Texts Numbered(int count, const std::string& prefix = "key_") {
    Texts m;
    for (int i = 0; i < count; ++i) m.emplace(prefix + std::to_string(i), i);
    return m;
}
// The first entry's address stands for the whole block. An empty map gives null, because there is
// no entry to dereference.
const void* Block(const Texts& m) {
    return m.empty() ? nullptr : &*m.begin();
}
// Being a constant rather than an #ifdef around each check, it keeps the pool expectations
// compiling in both configurations.
constexpr bool kPoolOn =
#ifdef FOX_BLOCK_POOL_OFF
    false;
#else
    true;
#endif

// The join after each worker both orders the accesses to the shared variables and keeps the
// captured references alive. The optional lets the map be destroyed at a chosen moment, by
// reset().
TEST(SortedMapStorage, AMapFreedOnAnotherThreadThanItWasFilledOnGoesToThatThreadsPool) {
    std::optional<Texts> filled;
    std::thread([&] { filled.emplace(Numbered(3)); }).join();
    const Texts room = Numbered(3);  // takes a block of the size first, so this thread's list has room
    // Read after room has taken its block and just before the reset, so that the only change
    // measured is the block freed by reset().
    const std::size_t before = BlockPool::Kept();
    EXPECT_EQ(*filled, room);
    filled.reset();
    if (kPoolOn) {
        EXPECT_EQ(BlockPool::Kept(), before + 1);
    }

    // And the other way: made here, freed on a worker that then ends with its kept blocks released.
    Texts here = Numbered(3);
    // Noted before the move, so the worker can check that it received the same block and not a
    // copy.
    const void* block = Block(here);
    std::size_t keptByWorker = 0;
    // The lambda is mutable because its captured map is itself moved from in the body.
    std::thread([&, moved = std::move(here)]() mutable {
        EXPECT_EQ(Block(moved), block);
        const std::size_t start = BlockPool::Kept();
        { const Texts gone = std::move(moved); }
        // The inner scope has already destroyed the map, so its block is counted. The difference
        // must be taken here, on the worker, as the count belongs to the thread that reads it.
        keptByWorker = BlockPool::Kept() - start;
    }).join();
    if (kPoolOn) {
        EXPECT_EQ(keptByWorker, 1u);
    }
}

TEST(SortedMapStorage, AMapGrownPastThePoolsSmallBlocksKeepsItsEntriesAndItsLargeBlockIsKept) {
    const std::size_t before = BlockPool::Kept();
    {
        std::map<std::string, int> expected;
        Texts grown;
        // Descending keys: each insert moves every entry, across each growth from pooled to large blocks.
        for (int i = 60; i-- > 0;) {
            grown.emplace("key_" + std::to_string(i), i);
            expected.emplace("key_" + std::to_string(i), i);
        }
        // An ASSERT, because the checks below mean nothing unless the map has really outgrown the
        // largest pooled small block.
        ASSERT_GT(grown.capacity() * sizeof(Texts::value_type), BlockPool::kLargest);
        EXPECT_EQ(EntriesOf(grown), EntriesOf(expected));
        // The blocks outgrown while small went back to the pool (as many as growing took from it).
        if (kPoolOn) {
            EXPECT_GE(BlockPool::Kept(), before);
        }
        // The large block is kept when freed, for the next map of its size.
        const std::size_t whileGrown = BlockPool::Kept();
        grown.clear();
        // The temporary takes over the block in the swap and frees it at the end of this
        // statement, before the count is read again.
        Texts{}.swap(grown);
        EXPECT_EQ(BlockPool::Kept(), whileGrown + (kPoolOn ? 1 : 0));
    }
}

// Nine pairings of 0, 3 and 40 entries put empty, small and larger maps on each side of every
// copy, swap and move.
TEST(SortedMapStorage, CopiesMovesAndSwapsBetweenSmallAndLargeMapsOwnTheirBlocks) {
    for (int a : {0, 3, 40}) {
        for (int b : {0, 3, 40}) {
            SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b) + " entries");
            const Texts wantA = Numbered(a, "a_"), wantB = Numbered(b, "b_");

            Texts copy = wantA;
            EXPECT_EQ(copy, wantA);
            // An empty map has no first entry to change, and both block addresses would be null
            // and thus equal.
            if (a != 0) {
                EXPECT_NE(Block(copy), Block(wantA));
                // Writing through the copy must leave wantA as it was, which shows that the
                // entries are not shared.
                copy.begin()->second = -1;
                EXPECT_NE(copy, wantA);
            }
            copy = wantB;  // copy-assigned over a block of another size
            EXPECT_EQ(copy, wantB);

            Texts x = wantA, y = wantB;
            // The addresses are taken before the swap, so each block can be followed: blockY goes
            // from y to x to moved, and blockX from x to y to moved.
            const void *blockX = Block(x), *blockY = Block(y);
            x.swap(y);
            EXPECT_EQ(x, wantB);
            EXPECT_EQ(y, wantA);
            EXPECT_EQ(Block(x), blockY);
            EXPECT_EQ(Block(y), blockX);

            Texts moved(std::move(x));  // takes the block as it is
            EXPECT_EQ(Block(moved), blockY);
            EXPECT_TRUE(x.empty());  // NOLINT: a moved-from map is empty, as a vector is
            moved = std::move(y);    // frees its own block, takes the other's
            EXPECT_EQ(Block(moved), blockX);
            EXPECT_EQ(moved, wantA);
            x = moved;  // a moved-from map is usable again
            EXPECT_EQ(x, wantA);
        }
    }
}

}  // namespace
}  // namespace fox::rt
