#include <gtest/gtest.h>

#include <map>

#include "battle/aim/AimStartupEntries.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/AttackSignals.h"
#include "battle/weapons/WeaponGameContextService.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"

namespace fox::battle::aim::testing {
namespace {

// A bot simulated here with a gun, its aim and weapon records shared.
struct ArmedBot {
    AimUnit aim;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> weapon;
    std::vector<std::shared_ptr<shared::protocol::Item>> guns;

    ArmedBot(std::int32_t id, std::uint8_t team, engine::Vector3 position, float yaw)
        : aim(id, team, position, yaw), weapon(weapons::testing::MakeUnit(id, true, false)) {
        weapon->ShootData = aim.shoot;
        weapon->LookRotationData = aim.look;
        weapon->EnemyDetectionData = aim.detection;
        weapon->DeathData = aim.death;
        weapon->AimAssistanceData = aim.assistance;
        weapon->AutoShootData = aim.autoShoot;
        weapon->GlowData = aim.glow;
        weapon->AimSensitivityData = aim.sensitivity;
        weapon->DriverData = aim.driver;
        guns = {weapons::testing::MakeGun(id + 1)};
        weapons::testing::Equip(*weapon, 1, guns);
    }

    std::shared_ptr<shared::protocol::UnitData> UnitData() const {
        shared::protocol::CompositeData::DataList list;
        const auto& d = *weapon;
        for (std::shared_ptr<shared::protocol::IData> record :
             std::initializer_list<std::shared_ptr<shared::protocol::IData>>{
                 d.IdData, d.ShootData, d.MoveData, d.LocalData, d.CurrentData, d.StateData,
                 d.AimSensitivityData, d.GlowData, d.AimFOVData, d.ItemEquipmentData, d.SelectedEquipmentData,
                 d.DriverData, d.NameData, d.LookRotationData, d.EnemyDetectionData, d.DeathData,
                 d.AimAssistanceData, d.AutoShootData})
            if (record) list.push_back(record);
        list.push_back(aim.view);
        list.push_back(aim.teamData);
        list.push_back(aim.ui);
        return std::make_shared<shared::protocol::UnitData>(std::move(list));
    }
};

class AutoFireTest : public AimServicesTest {
protected:
    AutoFireTest() {
        container().RegisterInstance(std::make_shared<matchnet::ItemConfigsService>());
        weapons_ = Load<weapons::WeaponGameContextService>();
        Load<AimContextService>();
        Load<detection::UnitDetectionContextService>();
        Load<weapons::AutoShootContextService>();
        bus_->Subscribe<weapons::ShootRequestSignal>(
            [this](const weapons::ShootRequestSignal& s) {
                if (s.Id) ++shots_[s.Id->Id];
            },
            this);
    }
    ~AutoFireTest() override { bus_->UnSubscribeFromAll(this); }

    // What the shoot controller does for a bot simulated here, every frame.
    void Attempt(const ArmedBot& bot) {
        bus_->FireSignal(std::make_shared<matchnet::protocol::ShootAttemptSignal>(bot.weapon->IdData,
                                                                                  [] { return false; }));
    }

    std::shared_ptr<weapons::WeaponGameContextService> weapons_;
    std::map<std::int32_t, int> shots_;
};

TEST_F(AutoFireTest, TwoBotsFacingEachOtherFireAtEachOtherByThemselves) {
    ArmedBot a(0, 0, {0, 0, 0}, 0);
    ArmedBot b(10, 1, {0, 0, 12}, 180);
    ArmedBot away(20, 1, {6, 0, 0}, 90);  // looks away from everyone: never fires
    for (const ArmedBot* bot : {&a, &b, &away})
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(bot->UnitData()));
    Start();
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

}  // namespace
}  // namespace fox::battle::aim::testing
