/*
 * Checks that an empty InplaceFunction throws when called and that a stored callable moves along
 * with its wrapper and is destroyed in the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "runtime/InplaceFunction.h"

namespace fox::rt {
namespace {

using IntFunction = InplaceFunction<int(int)>;

TEST(InplaceFunctionTest, EmptyFormsThrowAsStdFunctionDoes) {
    int (*none)(int) = nullptr;
    const std::function<int(int)> emptyStd;
    // A null function pointer and an empty std::function must count as empty too, not be stored as
    // callables.
    const IntFunction empties[] = {IntFunction(), IntFunction(nullptr), IntFunction(none),
                                   IntFunction(emptyStd)};
    for (const IntFunction& f : empties) {
        EXPECT_FALSE(f);
        EXPECT_THROW(f(1), std::bad_function_call);
    }
    const IntFunction wrapped(std::function<int(int)>([](int x) { return x * 2; }));
    EXPECT_EQ(wrapped(4), 8);
}

TEST(InplaceFunctionTest, MovesTheCallableAndDestroysItOnce) {
    auto owned = std::make_shared<int>(5);
    // Watches the captured object without owning it: one owner is left after the moves, and none
    // once first is cleared.
    std::weak_ptr<int> watch = owned;
    IntFunction first([owned = std::move(owned)](int x) { return x + *owned; });
    EXPECT_EQ(first(1), 6);
    IntFunction second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second(2), 7);
    EXPECT_EQ(watch.use_count(), 1);
    first = std::move(second);
    EXPECT_EQ(first(3), 8);
    first = nullptr;
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace fox::rt
