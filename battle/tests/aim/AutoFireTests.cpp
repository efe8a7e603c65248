/*
 * Runs the aim, detection and auto-shoot services together and checks that units fire, and at
 * whom, without a test pulling the trigger itself. The fixture loads the services and counts shoot
 * requests per unit id; each test then announces its armed units, calls Start and lets simulated
 * time pass. Shots are read either from those counts or from the damage messages caught by a
 * recording sender.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/common/signals/AttackSignals.h"
#include "battle/input/InputService.h"
#include "battle/startup/AimStartupEntries.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "battle/tests/aim/ArmedBot.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/WeaponGameContextService.h"
#include "battle/weapons/shoot/ShootContextService.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::aim::testing {
namespace {

class AutoFireTest : public AimServicesTest {
protected:
    AutoFireTest() {
        container().RegisterInstance(std::make_shared<matchnet::ItemConfigsService>());
        container().RegisterInstance(ui_);
        weapons_ = Load<weapons::WeaponGameContextService>();
        Load<AimContextService>();
        Load<detection::UnitDetectionContextService>();
        Load<weapons::AutoShootContextService>();
        links_ += bus_->SubscribeScoped<weapons::ShootRequestSignal>(
            [this](const weapons::ShootRequestSignal& s) {
                // A request without an id is not counted, since there is no unit to credit it to.
                if (s.Id) ++shots_[s.Id->Id];
            },
            this);
    }

    // What the shoot controller does for a bot simulated here, every frame.
    void Attempt(const ArmedBot& bot) {
        // The callback given to the signal always answers false. Tests that load no shoot service
        // use this to raise the attempts themselves.
        bus_->FireSignal(std::make_shared<matchnet::protocol::ShootAttemptSignal>(bot.weapon->IdData,
                                                                                  [] { return false; }));
    }

    std::shared_ptr<weapons::WeaponGameContextService> weapons_;
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    // Keyed by unit id. Reading an id that never fired inserts a zero, so the expectations need no
    // lookup check.
    std::map<std::int32_t, int> shots_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(AutoFireTest, TwoBotsFacingEachOtherFireAtEachOtherByThemselves) {
    // At yaw 0 a looks along +z towards b, 12 units ahead; b is turned by 180 degrees and looks
    // back.
    ArmedBot a(0, 0, {0, 0, 0}, 0);
    ArmedBot b(10, 1, {0, 0, 12}, 180);
    ArmedBot away(20, 1, {6, 0, 0}, 90);  // looks away from everyone: never fires
    for (const ArmedBot* bot : {&a, &b, &away})
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(bot->UnitData()));
    Start();
    // 200 steps of 0.02 s make 4 s of simulated time. The attempts go out before each step, for
    // every bot alike, so the difference in shots comes from aim and not from who asked.
    for (int frame = 0; frame < 200; ++frame) {
        for (const ArmedBot* bot : {&a, &b, &away}) Attempt(*bot);
        step().Step(0.02f);
    }
    EXPECT_TRUE(a.aim.detection->EnemyTargeted.Value());
    EXPECT_TRUE(a.aim.autoShoot->EnemyInSight);
    EXPECT_GT(shots_[0], 0);
    EXPECT_GT(shots_[10], 0);
    EXPECT_EQ(shots_[20], 0);
}

TEST_F(AutoFireTest, TwoBotsFacingEachOtherSendTheirHitsOnEachOther) {
    auto sender = std::make_shared<matchnet::testing::RecordingMessageSender>();
    container().RegisterInstance<matchnet::IMessageSender>(sender);
    weapons::RegisterShootDataGroups();
    // With this service loaded the test never calls Attempt; the attempts have to come from the
    // service.
    Load<weapons::ShootContextService>();
    ArmedBot a(0, 0, {0, 0, 0}, 0);
    ArmedBot b(10, 1, {0, 0, 12}, 180);
    // Bodies are added before the units are announced. Team 0 gets the ally bone layer and team 1
    // the hostile one.
    a.AddBody(0);
    b.AddBody(1);
    for (const ArmedBot* bot : {&a, &b})
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(bot->UnitData()));
    Start();
    step().RunFor(4);
    std::map<std::int32_t, std::int32_t> hitBy;
    // Keyed by the receiver with the author as value; a later record overwrites an earlier one, so
    // the map keeps the last author to hit each unit.
    for (const auto& damage : sender->Of<matchnet::protocol::ApplyDamageSignal>())
        for (const auto& record : *damage->DamageDatas)
            hitBy[record->Receiver->Id] = damage->DamageAuthor->Id;
    EXPECT_EQ(hitBy[10], 0);
    EXPECT_EQ(hitBy[0], 10);
}

TEST_F(AutoFireTest, HoldingAFireButtonForcesFireWithNoEnemyUnderTheAim) {
    const FireButtons buttons(*ui_);
    // Set before the player is announced, so the player is in button mode from its first frame.
    userSettings_->SetValue("ShootByButtonEnabled", true);
    Load<input::InputService>();
    ArmedBot player(0, 0, {0, 0, 0}, 0, true);
    ArmedBot enemy(10, 1, {0, 0, 12}, 180);  // in front: by button, only the press fires at it
    for (const ArmedBot* unit : {&player, &enemy})
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit->UnitData()));
    Start();
    step().RunFor(1);
    EXPECT_TRUE(player.aim.autoShoot->ShootByButton);
    // A full second with an enemy straight ahead gives no shot, which rules out automatic fire
    // before the button is tried.
    EXPECT_EQ(shots_[0], 0);

    engine::PointerEventData pointer;
    // One press without a release is held for the whole second that follows.
    buttons.left->Button->OnPointerDown(pointer);
    step().RunFor(1);
    EXPECT_GT(shots_[0], 0);

    buttons.left->Button->OnPointerUp(pointer);
    // Fire already under way gets half a second to end before the count is taken. The next second
    // must then add nothing.
    step().RunFor(0.5);
    const int afterRelease = shots_[0];
    step().RunFor(1);
    EXPECT_EQ(shots_[0], afterRelease);
}

}  // namespace
}  // namespace fox::battle::aim::testing
