/*
 * Checks that the state data keeps one state machine per processor type and returns that same
 * machine on repeated requests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/widgets/ArsenalItemStateData.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::ui {
namespace {

TEST(ArsenalItemStateDataTest, EachProcessorTypeKeepsItsOwnMachineMadeOnFirstRequest) {
    ArsenalItemStateData data;
    auto& first = data.GetMachine(rt::TypeOf<UpgradeArsenalItemState>());
    EXPECT_EQ(first.CurrentState(), nullptr);
    auto state = std::make_shared<UpgradeArsenalItemState>(nullptr, true);
    int runs = 0;
    first.AddState(state, [&runs] { ++runs; });
    first.SetDefaultState(state);

    // Addresses are compared because the machine must be the same object: the handler was added
    // through the first reference and has to run from a later lookup.
    EXPECT_EQ(&data.GetMachine(rt::TypeOf<UpgradeArsenalItemState>()), &first);
    data.GetMachine(rt::TypeOf<UpgradeArsenalItemState>()).Process();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(&data.GetMachine<LockedArsenalItemState>(), &first);
    EXPECT_EQ(data.GetMachine<LockedArsenalItemState>().CurrentState(), nullptr);
}

}  // namespace
}  // namespace fox::ui
