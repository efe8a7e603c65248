/*
 * Loads the achievement service, reports places in the team through the shared-logic signal and
 * collects the local achievements that come back on the bus. The banner side is read from the
 * service itself, which must have nothing current and nothing waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hud/notifications/AchievementContextService.h"
#include "battle/tests/rewards/RewardsTestSupport.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"

// The place-in-team rewards of the rules reach the challenges as local achievements, without a banner.
namespace fox::battle::hud::testing {
namespace {

class AchievementPlaceTest : public rewards::testing::RewardsTest {
protected:
    AchievementPlaceTest() {
        bus_->Subscribe<AchievementLocalSignal>(
            [this](const AchievementLocalSignal& s) { local_.push_back(s.AchievementType); }, this);
        service_ = Load<AchievementContextService>();
    }
    // Only the place varies. The list of points is empty, so no achievement can stem from a point.
    void Report(std::int32_t place) {
        bus_->FireSignal(std::make_shared<shared::AddAchievementKeysSharedLogicSignal>(
            std::vector<shared::protocol::PointType>{}, shared::MatchResult::Win, place, false));
    }

    std::shared_ptr<AchievementContextService> service_;
    std::vector<std::string> local_;
};

TEST_F(AchievementPlaceTest, EachPlaceInTeamIsALocalAchievementWithoutABanner) {
    Report(1);
    Report(2);
    // The name is the place appended to "Place", in the order reported.
    EXPECT_EQ(local_, (std::vector<std::string>{"Place1", "Place2"}));
    EXPECT_EQ(service_->CurrentAchievement(), nullptr);
    EXPECT_EQ(service_->Waiting(), 0u);
    // Unloaded, the service hears no more of them.
    service_->UnloadService();
    Report(3);
    // Had the third report still been heard, Place3 would make this 3.
    EXPECT_EQ(local_.size(), 2u);
}

}  // namespace
}  // namespace fox::battle::hud::testing
