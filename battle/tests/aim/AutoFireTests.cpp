#include <gtest/gtest.h>

#include <map>

#include "battle/aim/AimStartupEntries.h"
#include "battle/input/InputService.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/utils/DataContainer.h"
#include "battle/weapons/AttackSignals.h"
#include "battle/weapons/WeaponGameContextService.h"
#include "battle/weapons/shoot/ShootContextService.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"

namespace fox::battle::aim::testing {
namespace {

// A bot simulated here with a gun, its aim and weapon records shared.
struct ArmedBot {
    AimUnit aim;
    std::shared_ptr<protocol::WeaponDataGroup> weapon;
    std::vector<std::shared_ptr<protocol::Item>> guns;

    ArmedBot(std::int32_t id, std::uint8_t team, engine::Vector3 position, float yaw, bool player = false)
        : aim(id, team, position, yaw, player,
              player ? protocol::DriverType::User : protocol::DriverType::Bot),
          weapon(weapons::testing::MakeUnit(id, true, player)) {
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

    // A body the other side's shots hit: a bone on the team's bones layer under the unit's records.
    void AddBody(std::uint8_t team) {
        // Seen from this client, whose player is on team 0: each side aims at the other's bones.
        aim.teamData->_IsAlly = protocol::Provider<bool()>([team] { return team == 0; });
        auto* data = aim.root->AddComponent<DataContainer>();
        data->AddData(weapon->IdData);
        data->AddData(aim.death);
        data->AddData(std::make_shared<protocol::HealthData>());
        auto* bone = engine::GameObject::Create("Chest", aim.root->transform());
        bone->transform()->set_localPosition({0, 1.35f, 0});
        bone->set_layer(engine::LayerMask::NameToLayer(team == 0 ? "Bones/Ally" : "Bones/Hostile"));
        bone->AddComponent<engine::BoxCollider>()->set_size({0.6f, 1.2f, 0.4f});
    }

    std::shared_ptr<protocol::UnitData> UnitData() const {
        protocol::CompositeData::DataList list;
        const auto& d = *weapon;
        for (std::shared_ptr<protocol::IData> record :
             std::initializer_list<std::shared_ptr<protocol::IData>>{
                 d.IdData, d.ShootData, d.MoveData, d.LocalData, d.CurrentData, d.StateData,
                 d.AimSensitivityData, d.GlowData, d.AimFOVData, d.ItemEquipmentData, d.SelectedEquipmentData,
                 d.DriverData, d.NameData, d.LookRotationData, d.EnemyDetectionData, d.DeathData,
                 d.AimAssistanceData, d.AutoShootData})
            if (record) list.push_back(record);
        list.push_back(aim.view);
        list.push_back(aim.teamData);
        list.push_back(aim.ui);
        return std::make_shared<protocol::UnitData>(std::move(list));
    }
};

class AutoFireTest : public AimServicesTest {
protected:
    AutoFireTest() {
        container().RegisterInstance(std::make_shared<matchnet::ItemConfigsService>());
        container().RegisterInstance(ui_);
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
        bus_->FireSignal(
            std::make_shared<protocol::ShootAttemptSignal>(bot.weapon->IdData, [] { return false; }));
    }

    std::shared_ptr<weapons::WeaponGameContextService> weapons_;
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::map<std::int32_t, int> shots_;
};

TEST_F(AutoFireTest, TwoBotsFacingEachOtherFireAtEachOtherByThemselves) {
    ArmedBot a(0, 0, {0, 0, 0}, 0);
    ArmedBot b(10, 1, {0, 0, 12}, 180);
    ArmedBot away(20, 1, {6, 0, 0}, 90);  // looks away from everyone: never fires
    for (const ArmedBot* bot : {&a, &b, &away})
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<protocol::UnitData>>(bot->UnitData()));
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

TEST_F(AutoFireTest, TwoBotsFacingEachOtherSendTheirHitsOnEachOther) {
    auto sender = std::make_shared<matchnet::testing::RecordingMessageSender>();
    container().RegisterInstance<matchnet::IMessageSender>(sender);
    weapons::RegisterShootDataGroups();
    Load<weapons::ShootContextService>();
    ArmedBot a(0, 0, {0, 0, 0}, 0);
    ArmedBot b(10, 1, {0, 0, 12}, 180);
    a.AddBody(0);
    b.AddBody(1);
    for (const ArmedBot* bot : {&a, &b})
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<protocol::UnitData>>(bot->UnitData()));
    Start();
    step().RunFor(4);
    std::map<std::int32_t, std::int32_t> hitBy;
    for (const auto& damage : sender->Of<protocol::ApplyDamageSignal>())
        for (const auto& record : *damage->DamageDatas)
            hitBy[record->Receiver->Id] = damage->DamageAuthor->Id;
    EXPECT_EQ(hitBy[10], 0);
    EXPECT_EQ(hitBy[0], 10);
}

TEST_F(AutoFireTest, HoldingAFireButtonForcesFireWithNoEnemyUnderTheAim) {
    const FireButtons buttons(*ui_);
    userSettings_->GetValue("ShootByButtonEnabled")->SetValue(true);
    Load<input::InputService>();
    ArmedBot player(0, 0, {0, 0, 0}, 0, true);
    ArmedBot enemy(10, 1, {0, 0, 12}, 180);  // in front: by button, only the press fires at it
    for (const ArmedBot* unit : {&player, &enemy})
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<protocol::UnitData>>(unit->UnitData()));
    Start();
    step().RunFor(1);
    EXPECT_TRUE(player.aim.autoShoot->ShootByButton);
    EXPECT_EQ(shots_[0], 0);

    engine::PointerEventData pointer;
    buttons.left->Button->OnPointerDown(pointer);
    step().RunFor(1);
    EXPECT_GT(shots_[0], 0);

    buttons.left->Button->OnPointerUp(pointer);
    step().RunFor(0.5);
    const int afterRelease = shots_[0];
    step().RunFor(1);
    EXPECT_EQ(shots_[0], afterRelease);
}

}  // namespace
}  // namespace fox::battle::aim::testing
