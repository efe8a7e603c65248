/*
 * Checks that ArsenalItemStateData hands out one state machine per processor type, whether asked
 * by template argument or by runtime type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "match-network/items/ArsenalItemState.h"
#include "match-network/items/ArsenalItemStateData.h"

namespace fox::matchnet {
namespace {

// Two processor types, as the arsenal keys its machines.
struct FirstProcessor {};
struct SecondProcessor {};

TEST(ArsenalItemStateDataTest, EachProcessorTypeKeepsItsOwnMachineMadeOnFirstRequest) {
    ArsenalItemStateData data;
    auto& first = data.GetMachine<FirstProcessor>();
    EXPECT_EQ(first.CurrentState(), nullptr);
    auto state = std::make_shared<ArsenalItemState>(nullptr, true);
    int runs = 0;
    first.AddState(state, [&runs] { ++runs; });
    first.SetDefaultState(state);

    EXPECT_EQ(&data.GetMachine(rt::TypeOf<FirstProcessor>()), &first);
    data.GetMachine<FirstProcessor>().Process();
    // One run in total: the lookup reached the machine that was given the state, and neither
    // adding the state nor making it the default ran the action an extra time.
    EXPECT_EQ(runs, 1);
    EXPECT_NE(&data.GetMachine<SecondProcessor>(), &first);
    EXPECT_EQ(data.GetMachine<SecondProcessor>().CurrentState(), nullptr);
}

}  // namespace
}  // namespace fox::matchnet
