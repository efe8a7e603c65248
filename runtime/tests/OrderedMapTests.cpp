/*
 * Checks that OrderedMap iterates in insertion order: unlike in Dictionary, the erased alpha
 * leaves no slot for beta, which therefore comes last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/OrderedMap.h"

namespace fox::rt {
namespace {

TEST(OrderedMapTest, IteratesInInsertionOrder) {
    OrderedMap<std::string, int> m;
    for (const char* k : {"zeta", "alpha", "mid"}) m[k] = 1;
    m.erase("alpha");
    m["beta"] = 2;
    std::vector<std::string> keys;
    for (const auto& kv : m) keys.push_back(kv.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "mid", "beta"}));
}

}  // namespace
}  // namespace fox::rt
