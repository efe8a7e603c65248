/*
 * Exercises Dictionary as a hash map whose iteration order is the order of its slots: a removal
 * leaves a free slot, and an insert takes the slot freed last before it uses the end. The tests
 * compare KeysOf snapshots with hand-written orders or with a small slot model run alongside. They
 * go on to lookup, update, removal during iteration, copying, reserving and colliding hashes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/Dictionary.h"

namespace fox::rt {
namespace {

// Copies the keys in iteration order, so that one vector comparison checks both content and slot
// order.
template <class D>
std::vector<typename D::key_type> KeysOf(const D& d) {
    std::vector<typename D::key_type> keys;
    for (const auto& kv : d) keys.push_back(kv.first);
    return keys;
}

using Strings = std::vector<std::string>;

TEST(DictionaryTest, AddAfterRemoveTakesTheLatestFreedSlot) {
    Dictionary<std::string, int> d;
    for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 1);
    d.Remove("b");
    d.Add("e", 2);
    EXPECT_EQ(KeysOf(d), (Strings{"a", "e", "c", "d"}));
    d.Remove("a");
    d.Remove("c");
    d.Add("f", 3);  // c's slot, freed last
    d.Add("g", 4);  // then a's
    d.Add("h", 5);  // no free slot left: at the end
    EXPECT_EQ(KeysOf(d), (Strings{"g", "e", "f", "d", "h"}));
    d.Remove("e");
    d.Add("e", 6);  // back into its own slot
    EXPECT_EQ(KeysOf(d), (Strings{"g", "e", "f", "d", "h"}));
    // Clear starts over from the first slot. Had it merely freed the five slots in turn, z would
    // take the last one and y would come before it.
    d.Clear();
    d.Add("z", 0);
    d.Add("y", 0);
    EXPECT_EQ(KeysOf(d), (Strings{"z", "y"}));
    EXPECT_EQ(d.Count(), 2u);
}

TEST(DictionaryTest, OrderMatchesSlotModelThroughGrowth) {
    // Reference model of the original's layout: a slot array and a last-in-first-out free list.
    std::vector<std::optional<int>> slots;
    std::vector<size_t> freed;
    Dictionary<int, int> d;
    // Applies the same insert to the dictionary and to the model, which pops the last freed index
    // if there is one and appends otherwise.
    auto add = [&](int k) {
        d.Add(k, k * 10);
        if (!freed.empty()) {
            slots[freed.back()] = k;
            freed.pop_back();
        } else {
            slots.push_back(k);
        }
    };
    // ASSERT_TRUE returns from the lambda only, so after a failed removal the model stays
    // untouched and the test goes on.
    auto remove = [&](int k) {
        ASSERT_TRUE(d.Remove(k));
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == k) {
                slots[i].reset();
                freed.push_back(i);
            }
        }
    };
    // The first 1000 keys fill slots 0 to 999. Removing the even ones frees 500, and the next 700
    // keys refill those and append 200, which makes 1200 slots. Removing 1, 7, up to 397 frees 67
    // more and 30 are refilled, so the final walk must step over 37 holes.
    for (int k = 0; k < 1000; ++k) add(k);
    for (int k = 0; k < 1000; k += 2) remove(k);
    for (int k = 1000; k < 1700; ++k) add(k);
    for (int k = 1; k < 400; k += 6) remove(k);
    for (int k = 2000; k < 2030; ++k) add(k);
    std::vector<int> expected;
    for (const auto& s : slots)
        if (s) expected.push_back(*s);
    EXPECT_EQ(KeysOf(d), expected);
    EXPECT_EQ(d.Count(), expected.size());
    for (int k : expected) EXPECT_EQ(d.at(k), k * 10);
}

TEST(DictionaryTest, LookupAndUpdate) {
    Dictionary<std::string, int> d{{"one", 1}, {"two", 2}};
    int v = 0;
    EXPECT_TRUE(d.TryGetValue("two", v));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(d.TryGetValue("three", v));
    EXPECT_EQ(d.TryGetValue("three"), nullptr);
    EXPECT_TRUE(d.ContainsKey("one"));
    EXPECT_TRUE(d.ContainsValue(2));
    EXPECT_FALSE(d.ContainsValue(3));
    try {
        d.Add("one", 9);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
    }
    EXPECT_FALSE(d.TryAdd("one", 9));
    EXPECT_THROW(d.at("nope"), std::out_of_range);
    d.Set("one", 11);  // in place
    d.Set("three", 3);
    EXPECT_EQ(KeysOf(d), (Strings{"one", "two", "three"}));
    EXPECT_EQ(d["one"], 11);
    // An absent key gets a zero value through operator[], so this read raises the count to four.
    EXPECT_EQ(d["four"], 0);  // inserted
    EXPECT_EQ(d.Count(), 4u);
    int removed = 0;
    EXPECT_TRUE(d.Remove("two", removed));
    EXPECT_EQ(removed, 2);
    EXPECT_FALSE(d.Remove("two"));
    EXPECT_EQ(d.find("two"), d.end());
    EXPECT_EQ(d.find("three")->second, 3);
    std::vector<int> values(d.Values().begin(), d.Values().end());
    EXPECT_EQ(values, (std::vector<int>{11, 3, 0}));
    // Values() gives references to the stored values, so the loop changes the dictionary itself:
    // three goes from 3 to 4.
    for (int& x : d.Values()) x += 1;
    EXPECT_EQ(d.at("three"), 4);
    Strings keys(d.Keys().begin(), d.Keys().end());
    EXPECT_EQ(keys, (Strings{"one", "three", "four"}));
}

TEST(DictionaryTest, RemovingWhileIteratingAndCopies) {
    Dictionary<int, int> d;
    for (int k = 0; k < 10; ++k) d.Add(k, k);
    // Removing the current entry must leave the running loop able to step on; 0, 3, 6 and 9 are
    // freed in that order.
    for (auto& kv : d)
        if (kv.first % 3 == 0) d.Remove(kv.first);
    EXPECT_EQ(KeysOf(d), (std::vector<int>{1, 2, 4, 5, 7, 8}));

    Dictionary<int, int> copy = d;
    copy.Add(100, 0);  // reuses slot of 9, the latest freed
    EXPECT_EQ(KeysOf(copy), (std::vector<int>{1, 2, 4, 5, 7, 8, 100}));
    Dictionary<int, int> assigned;
    assigned = copy;
    EXPECT_EQ(KeysOf(assigned), KeysOf(copy));
    EXPECT_FALSE(copy == d);
    copy.Remove(100);
    EXPECT_TRUE(copy == d);

    Dictionary<int, int> other;  // same content, other order
    for (int k : {8, 7, 5, 4, 2, 1}) other.Add(k, k);
    EXPECT_TRUE(other == d);
    // Equality ignores slot order, so only this changed value makes the two differ.
    other.Set(8, 0);
    EXPECT_FALSE(other == d);
}

// The readers' path: room made up front and keys moved in, with the same slots and order as Add.
TEST(DictionaryTest, ReserveAndTryAddDefaultKeepTheSlotModel) {
    Dictionary<std::string, int> d;
    for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 1);
    d.Remove("b");
    d.Remove("d");
    d.Reserve(100);  // free slots stay free and chained
    EXPECT_EQ(KeysOf(d), (Strings{"a", "c"}));
    std::string key(40, 'k');
    // Returns a pointer to a default value for a new key, to be filled in by the caller, or null
    // if the key exists, as with "a" below.
    int* value = d.TryAddDefault(std::move(key));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 0);
    *value = 7;
    for (const char* k : {"e", "f"}) *d.TryAddDefault(k) = 2;
    EXPECT_EQ(KeysOf(d), (Strings{"a", "e", "c", std::string(40, 'k'), "f"}));  // d's slot, then b's
    EXPECT_EQ(d.TryAddDefault("a"), nullptr);
    EXPECT_EQ(d.at("a"), 1);
    EXPECT_EQ(d.at(std::string(40, 'k')), 7);
    d.Reserve(3);  // never shrinks
    for (int i = 0; i < 200; ++i) *d.TryAddDefault("n" + std::to_string(i)) = i;
    // Five earlier keys plus 200 new ones, more than the 100 reserved, so growth must keep the old
    // values too.
    EXPECT_EQ(d.Count(), 205u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(d.at("n" + std::to_string(i)), i);
    EXPECT_EQ(d.at("f"), 2);
}

// Gives each key the same hash, so lookup and removal must tell entries apart by comparing keys.
struct Collide {
    size_t operator()(int) const { return 42; }
};

TEST(DictionaryTest, CollidingHashes) {
    Dictionary<int, std::string, Collide> d;
    for (int k = 0; k < 50; ++k) d.Add(k, std::to_string(k));
    // Drops 0, 5, up to 45, ten entries spread through the colliding ones; the other 40 must stay
    // reachable.
    for (int k = 0; k < 50; k += 5) d.Remove(k);
    for (int k = 0; k < 50; ++k) EXPECT_EQ(d.ContainsKey(k), k % 5 != 0) << k;
    EXPECT_EQ(d.at(49), "49");
    EXPECT_EQ(d.Count(), 40u);
}

}  // namespace
}  // namespace fox::rt
