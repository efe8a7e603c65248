#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class FixedUnscaledTimeTest : public EngineTest {};

TEST_F(FixedUnscaledTimeTest, LastFixedStepInRealTimeFollowsTheScale) {
    step().Step(0.05);  // fixed steps at 0.02 and 0.04 of game time
    EXPECT_NEAR(Time::fixedUnscaledTime(), 0.04, 1e-6);
    EXPECT_NEAR(Time::fixedUnscaledDeltaTime(), 0.02, 1e-6);

    Time::set_timeScale(0.5f);
    step().Step(0.1);  // game time 0.05 -> 0.10: steps at 0.06, 0.08, 0.10
    EXPECT_NEAR(Time::fixedUnscaledTime(), 0.15, 1e-6);
    EXPECT_NEAR(Time::fixedUnscaledDeltaTime(), 0.04, 1e-6);
    step().Step(0.01);  // no step due: the value stays
    EXPECT_NEAR(Time::fixedUnscaledTime(), 0.15, 1e-6);
}

}  // namespace
}  // namespace fox::engine::testing
