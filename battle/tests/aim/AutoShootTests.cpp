/*
 * Tests the judgement that turns detection results into trigger flags, without running detection.
 * A test writes the enemies' numbers into a unit's detection record, runs frames and reads the
 * targeted, in-sight and can-aim flags and the target distance. The unit must be announced and the
 * match started before anything is judged. The last test covers the mode in which buttons take
 * over from the automatic flags.
 */
#include <gtest/gtest.h>

#include "battle/tests/aim/AimTestSupport.h"
#include "battle/weapons/auto-shoot/AutoShootControllers.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle::aim::testing {
namespace {

using weapons::AutoShootContextService;

class AutoShootTest : public AimServicesTest {
protected:
    AutoShootTest() { container().RegisterInstance(ui_); }

    // What detection would have written: the enemies' dots, rotation distances and distances.
    static void See(AimUnit& u, std::vector<std::array<float, 3>> enemies) {
        auto& d = *u.detection;
        d.EnemiesInViewCount = static_cast<std::int32_t>(enemies.size());
        d.EnemyDots.clear();
        d.EnemyRotationDistances.clear();
        d.EnemyDistances.clear();
        for (const auto& [dot, rotation, distance] : enemies) {
            d.EnemyDots.push_back(dot);
            d.EnemyRotationDistances.push_back(rotation);
            d.EnemyDistances.push_back(distance);
        }
        // Set last, once the count and the lists already describe the new enemies.
        d.EnemiesAround.SetValue(!enemies.empty());
    }
    // Runs two frames, so a test that has just changed a record gives the service more than one
    // update to act on it.
    void Step() { Frames(2); }

    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(AutoShootTest, TheTriggerFollowsTheEnemyUnderTheAim) {
    auto service = Load<AutoShootContextService>();
    AimUnit u(0, 0, {0, 0, 0});
    // Added to the weapon's range of 40 this lets the unit aim out to 50, while firing still ends
    // at 40.
    u.assistance->AimAdditionalDistance = 10;  // what the aim service sets from MaxAimDistance
    Create(u);
    Start();
    struct Case {
        const char* name;
        std::vector<std::array<float, 3>> enemies;
        bool targeted, inSight, canAim;
        float distance;
    };
    // ShootDistance 0.3 (squared rotation distances); range 40, plus 10 for the aim.
    const Case cases[] = {
        {"under the aim", {{0.9f, 0.1f, 20}}, true, true, true, 20},
        {"beyond the range", {{0.9f, 0.1f, 45}}, true, false, true, 45},
        {"beyond the aim's reach", {{0.9f, 0.1f, 55}}, true, false, false, 55},
        {"behind", {{0.0f, 0.01f, 20}, {-0.5f, 0.01f, 20}}, false, true, true, 20},
        {"off the aim line", {{0.9f, 0.5f, 20}}, false, true, true, 20},
        // The nearest to the aim line decides the distance even when another is the targeted one.
        {"nearest decides", {{0.9f, 0.2f, 45}, {-1.0f, 0.1f, 20}}, true, true, true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same unit goes through all rows, so each one also checks that nothing is left over
        // from the row before.
        See(u, c.enemies);
        Step();
        EXPECT_EQ(u.detection->EnemyTargeted.Value(), c.targeted);
        EXPECT_EQ(u.autoShoot->EnemyInSight, c.inSight);
        EXPECT_EQ(u.autoShoot->IsCanAim, c.canAim);
        ASSERT_TRUE(u.autoShoot->TargetDistance.has_value());
        EXPECT_FLOAT_EQ(*u.autoShoot->TargetDistance, c.distance);
    }
    // The enemies of the last row are still in the record, so death alone has to clear the flags.
    // The distance becomes empty, not zero.
    u.death->IsDead = true;
    Step();
    EXPECT_FALSE(u.detection->EnemyTargeted.Value());
    EXPECT_FALSE(u.autoShoot->EnemyInSight);
    EXPECT_FALSE(u.autoShoot->IsCanAim);
    EXPECT_FALSE(u.autoShoot->TargetDistance.has_value());
}

TEST_F(AutoShootTest, NothingIsJudgedBeforeTheStartOrForUnitsSimulatedElsewhere) {
    auto service = Load<AutoShootContextService>();
    AimUnit here(0, 0, {0, 0, 0});
    // The final false marks a unit that is simulated elsewhere. It gets the same enemies as the
    // local one, so that flag is what keeps it from being judged.
    AimUnit remote(10, 1, {0, 0, 5}, 0, false, shared::protocol::DriverType::User, false);
    Create(here);
    Create(remote);
    See(here, {{0.9f, 0.1f, 20}});
    See(remote, {{0.9f, 0.1f, 20}});
    // Both units have a valid target here, but the match has not started, so the flags stay false.
    Step();
    EXPECT_FALSE(here.detection->EnemyTargeted.Value());
    Start();
    Step();
    EXPECT_TRUE(here.detection->EnemyTargeted.Value());
    EXPECT_FALSE(remote.detection->EnemyTargeted.Value());
}

TEST_F(AutoShootTest, FiringByButtonShowsTheButtonsAndStopsTheAutomaticFlags) {
    const FireButtons buttons(*ui_);
    auto* right = buttons.right;
    auto* left = buttons.left;
    // Set before the service loads, so the player starts out in button mode.
    userSettings_->SetValue("ShootByButtonEnabled", true);
    auto service = Load<AutoShootContextService>();
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    Create(player);
    Start();
    See(player, {{0.9f, 0.1f, 20}});
    Step();
    EXPECT_TRUE(player.autoShoot->ShootByButton);
    // This enemy would be targeted in automatic mode; button mode keeps both flags down.
    EXPECT_FALSE(player.detection->EnemyTargeted.Value());
    EXPECT_FALSE(player.autoShoot->EnemyInSight);
    // The buttons get a quarter of a second to reach full opacity.
    step().RunFor(0.25);
    EXPECT_FLOAT_EQ(right->CanvasGroup()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(left->CanvasGroup()->alpha(), 1.0f);

    std::vector<bool> clicks;
    links_ += bus_->SubscribeScoped<weapons::ShootClickSignal>(
        [&clicks](const weapons::ShootClickSignal& s) { clicks.push_back(s.ShootFlag); }, this);
    engine::PointerEventData pointer;
    left->Button->OnPointerDown(pointer);
    left->Button->OnPointerUp(pointer);
    right->Button->OnPointerDown(pointer);
    player.death->IsDead = true;
    right->Button->OnPointerUp(pointer);  // not while dead
    // Left down gives true, left up gives false and right down gives true. The release after death
    // adds no fourth entry.
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));

    player.death->IsDead = false;
    userSettings_->SetValue("ShootByButtonEnabled", false);
    Step();
    EXPECT_FALSE(player.autoShoot->ShootByButton);
    // See is not called again: the enemy written earlier is still there and counts as soon as
    // automatic mode returns.
    EXPECT_TRUE(player.detection->EnemyTargeted.Value());
    service->Unload();
    userSettings_->SetValue("ShootByButtonEnabled", true);
    EXPECT_FALSE(player.autoShoot->ShootByButton);  // no longer followed
    // The subscription refers to the local clicks vector but is owned by the fixture, so it has to
    // end before this function returns.
    links_.Reset();
}

}  // namespace
}  // namespace fox::battle::aim::testing
