/*
 * Fires shots through a real ShootController at an enemy made of engine objects and checks the
 * records, heat and signals that come out. The fixture fills the shooter's data group with fixed
 * providers, builds the controller on first use and stores each ShootLocalSignal it hears in
 * shots_. A test changes the shared data, asks for a shot, runs an engine step and then reads
 * shots_ and ShootData. Random numbers come from a script, so spread angles can be checked as
 * exact values. Cooling and a bot's wish to shoot are driven apart from that, by calling Update
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/common/weapons/RaycastRootView.h"
#include "battle/common/weapons/ReloadLogic.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/shoot/ShootController.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {
namespace {

namespace gp = core::gameplay;

// Plays back its values, then 0.5 for ever.
class ScriptedRandom final : public ShotRandom {
public:
    float Next() override {
        // An empty script is a valid state, so a test that doesn't care about spread needs no
        // values. The values leave the queue from the front, in the order the controller draws
        // them.
        if (values.empty()) return 0.5f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<float> values;
};

// u1 and u2 that make one sample exactly `spread`, and a pair that makes it 0.
constexpr float kUnitU1 = 0.39346934f;  // 1 - e^-0.5
constexpr float kUnitU2 = 0.25f;

// The least logic a ReloadState can be built from. The hooks do nothing, so entering the state has
// no effect beyond making it the machine's current one.
class NoReload final : public rt::Object, public IReloadLogic {
    FOX_INLINE_CLASS(NoReload, "Tests.Shoot.NoReload", rt::Object, IReloadLogic)
public:
    void OnEnter() override {}
    void Execute() override {}
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}
    float Duration() const override { return 1; }
};

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Angle(a, b);
}

// A shooter at the origin looking along +z, and an enemy's bone 10 ahead: a wide box on the
// hostile bones layer.
class ShootControllerTest : public core::testing::CoreEngineTest {
protected:
    // Builds the whole scene and the shooter's data, but not the controller, so a test can still
    // change the group before the controller first sees it.
    ShootControllerTest() {
        gp::LayerUtils::ApplyProjectLayers(engine().layers());
        auto* root = engine::GameObject::Create("Shooter");
        auto* marker = engine::GameObject::Create("RaycastRoot");
        marker->transform()->SetParent(root->transform(), false);
        marker->AddComponent<RaycastRootView>();
        group_->IdData = std::make_shared<shared::protocol::IdIntData>(10);
        group_->ViewData = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root));
        group_->ShootData = std::make_shared<shared::protocol::ShootData>();
        group_->MoveData = std::make_shared<shared::protocol::MoveData>();
        group_->DriverData =
            std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
        group_->LocalData = std::make_shared<shared::protocol::LocalData>(
            shared::protocol::Provider<bool()>([] { return true; }));
        group_->TeamData = std::make_shared<shared::protocol::TeamData>(
            0, shared::protocol::Provider<bool()>([] { return true; }));
        group_->UserEffectsData = std::make_shared<effects::UserEffectsData>();
        group_->StateData = std::make_shared<shared::protocol::StateData>();
        auto& shoot = *group_->ShootData;
        // This provider and the one for MaxHeatSpread capture `this` and read the fields on each
        // call, so a test can change rays_ or maxHeat_ between two shots of the same controller.
        // The rest return constants, which the expected numbers below are worked out from.
        shoot.NumberOfRays = [this] { return rays_; };
        shoot.MinSpreadRadius = [] { return 3.0f; };
        shoot.SpreadHeatOnGunshot = [] { return 1.0f; };
        shoot.MaxHeatSpread = [this] { return maxHeat_; };
        shoot.SpreadCoolOnUpdate = [] { return 2.0f; };
        shoot.AimSpreadMod = [] { return 1.0f; };
        shoot.DamageRange = [] { return 40.0f; };
        shoot.DamageDistribution = [](float) { return 1.0f; };
        weapon_->ItemEquipmentData = std::make_shared<testing::WeaponEquipment>();
        weapon_->ItemEquipmentData->SetActiveItem(std::make_shared<matchnet::protocol::WeaponConstructData>(
            testing::MakeGun(7), matchnet::protocol::ItemList{}));
        settings_->DamageMods.push_back(DamageModByState{"Rifle", 1.5f, 1.0f});

        auto* enemy = engine::GameObject::Create("Enemy");
        enemy->transform()->set_position({0, 0, 10});
        auto* data = enemy->AddComponent<DataContainer>();
        // The same object is kept in enemyId_, which lets the tests compare a record's ReceiverId
        // by pointer and not just by number.
        data->AddData(enemyId_);
        data->AddData(std::make_shared<shared::protocol::DeathData>(false));
        data->AddData(std::make_shared<shared::protocol::HealthData>());
        auto* bone = engine::GameObject::Create("Chest");
        bone->transform()->SetParent(enemy->transform(), false);
        bone->set_layer(engine::LayerMask::NameToLayer("Bones/Hostile"));
        auto* box = bone->AddComponent<engine::BoxCollider>();
        // At 40 wide and 1 deep, the near face lies 9.5 ahead and reaches 20 to each side, about
        // 64 degrees off the axis. Rays that spread by a few degrees as the heat grows therefore
        // still hit.
        box->set_size({40, 40, 1});
        bone->AddComponent<CriticalPointView>();
        links_ += bus_->SubscribeScoped<ShootLocalSignal>(
            [this](const std::shared_ptr<ShootLocalSignal>& s) {
                // Copies the list, but its elements are shared pointers, so shots_ becomes a
                // reader that holds the shot's records. The test of record reuse depends on this.
                shots_.push_back(*s->AttackDatas);
                gun_ = s->EquipmentIdData ? s->EquipmentIdData->Id : -1;
            },
            this);
    }

    // Built on the first call and then kept, so all later calls in a test work with the same heat,
    // records and group.
    ShootController& Controller() {
        if (!controller_)
            controller_ =
                std::make_unique<ShootController>(group_, weapon_, bus_, nullptr, settings_, random_);
        return *controller_;
    }
    // The request comes first and the engine step after it; the tests read the results once both
    // are done. Update isn't called here, so no cooling enters the heat that the tests compare.
    void Shoot() {
        Controller().RequestShoot();
        step().Step();
    }
    // Puts the enemy behind the shooter, who looks along +z. The bone is a child of the enemy and
    // moves with it, which leaves nothing ahead to hit.
    void Miss() { engine::GameObject::Find("Enemy")->transform()->set_position({0, 0, -10}); }

    std::shared_ptr<ShootDataGroup> group_ = std::make_shared<ShootDataGroup>();
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> weapon_ =
        std::make_shared<matchnet::protocol::WeaponDataGroup>();
    std::shared_ptr<DamageSettings> settings_ = std::make_shared<DamageSettings>();
    std::shared_ptr<ScriptedRandom> random_ = std::make_shared<ScriptedRandom>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<shared::protocol::IdIntData> enemyId_ = std::make_shared<shared::protocol::IdIntData>(21);
    std::unique_ptr<ShootController> controller_;
    std::vector<AttackDataList> shots_;
    // Stays -1 until a shot is heard, and goes back to -1 for a shot that names no equipment, so
    // it can't be mistaken for the gun's id 7.
    std::int32_t gun_ = -1;
    float rays_ = 1;
    float maxHeat_ = 100;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// With 1 heat for each ray, 8 rays lift the heat from 0 to 8, far below the cap of 100. The second
// shot starts from 0 again with a cap of 5, so the same 8 rays must stop at 5.
TEST_F(ShootControllerTest, EachRayRaisesTheHeatUpToItsCap) {
    rays_ = 8;
    Shoot();
    ASSERT_EQ(shots_.size(), 1u);
    EXPECT_EQ(shots_[0].size(), 8u);
    EXPECT_FLOAT_EQ(group_->ShootData->SpreadHeat, 8);
    for (const auto& record : shots_[0]) EXPECT_EQ(record->ReceiverId, enemyId_);
    EXPECT_EQ(gun_, 7);
    // Eight rays struck the same enemy, yet it's listed once: the group counts units, not rays.
    EXPECT_EQ(group_->ShootData->LastHitDataGroup.size(), 1u);  // one unit

    maxHeat_ = 5;
    group_->ShootData->SpreadHeat = 0;
    Shoot();
    EXPECT_FLOAT_EQ(group_->ShootData->SpreadHeat, 5);
}

// One ray adds 1 and the miss adds 1 more, hence a heat of 2. A miss still yields a record, with
// no receiver, no damage, a zero normal and a point 500 from the shooter, so readers can draw the
// shot.
TEST_F(ShootControllerTest, AMissRaisesTheHeatOnceMoreAndEndsFiveHundredAway) {
    Miss();
    Shoot();
    ASSERT_EQ(shots_.size(), 1u);
    ASSERT_EQ(shots_[0].size(), 1u);
    EXPECT_FLOAT_EQ(group_->ShootData->SpreadHeat, 2);
    const AttackData& miss = *shots_[0][0];
    EXPECT_EQ(miss.ReceiverId, nullptr);
    EXPECT_EQ(miss.Damage, 0);
    const auto& p = *miss.HitData->Position;
    // The shooter stands at the origin, so the length of the point is its distance. The tolerance
    // allows for float rounding in the direction and the root.
    EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 500, 1e-2);
    EXPECT_EQ(*miss.HitData->Normal, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(miss.HitData->SurfaceId, 0);
    EXPECT_FALSE(miss.HitData->RecieverIntId.has_value());
}

// The controller keeps its records for the next shot only while no reader holds them: a kept record
// stays as it was, and a record written again carries nothing of the shot before.
TEST_F(ShootControllerTest, ShotRecordsAreRewrittenOnlyWhenNoReaderKeepsThem) {
    rays_ = 2;
    Shoot();
    ASSERT_EQ(shots_.size(), 1u);
    const AttackDataList kept = shots_[0];
    const auto keptHit = kept[0]->HitData;
    // A copy of the numbers, not of the pointer: if the controller rewrote the kept hit, a
    // comparison through keptHit alone would compare the object with itself and pass.
    const std::vector<float> keptPoint = *keptHit->Position;
    shots_.clear();  // only `kept` holds the first shot's records now
    Miss();
    Shoot();
    ASSERT_EQ(shots_.size(), 1u);
    EXPECT_NE(shots_[0][0], kept[0]);
    EXPECT_EQ(kept[0]->ReceiverId, enemyId_);
    EXPECT_EQ(kept[0]->HitData, keptHit);
    EXPECT_EQ(*keptHit->Position, keptPoint);
    EXPECT_EQ(keptHit->RecieverIntId, 21);

    // Nobody keeps the records of the shots that follow: they are rewritten in place.
    links_.Reset();
    // Holds plain values and raw pointers, read while the signal is being handled. A shared
    // pointer here would make the test a reader and stop the reuse it looks for; the raw pointers
    // serve for comparing addresses and aren't followed later.
    struct Seen {
        const AttackData* record;
        const shared::protocol::HitData* hit;
        bool receiver;
        float damage;
        std::optional<std::int32_t> hitReceiver;
        std::optional<std::uint8_t> surface;
    };
    std::vector<std::vector<Seen>> seen;
    links_ += bus_->SubscribeScoped<ShootLocalSignal>(
        [&seen](const std::shared_ptr<ShootLocalSignal>& s) {
            auto& shot = seen.emplace_back();
            for (const auto& r : *s->AttackDatas)
                shot.push_back({r.get(), r->HitData.get(), r->ReceiverId != nullptr, r->Damage,
                                r->HitData->RecieverIntId, r->HitData->SurfaceId});
        },
        this);
    engine::GameObject::Find("Enemy")->transform()->set_position({0, 0, 10});
    // `kept` still holds the first shot's records and shots_ the second's, so neither set may be
    // written again. The comparison below is between the records of this shot and those of the
    // next one.
    Shoot();  // a hit
    Miss();
    Shoot();  // the same records, now a miss
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen[0].size(), 2u);
    ASSERT_EQ(seen[1].size(), 2u);
    EXPECT_TRUE(seen[0][0].receiver);
    EXPECT_GT(seen[0][0].damage, 0);
    EXPECT_EQ(seen[0][0].hitReceiver, 21);
    EXPECT_FALSE(seen[0][0].surface.has_value());  // the bone has no surface view
    // Each field that the hit had filled must be cleared or replaced. The receiver id goes from 21
    // to empty, while the surface goes the other way, from empty to 0.
    for (const Seen& miss : seen[1]) {
        EXPECT_FALSE(miss.receiver);
        EXPECT_EQ(miss.damage, 0);
        EXPECT_FALSE(miss.hitReceiver.has_value());
        EXPECT_EQ(miss.surface, 0);
    }
    // Equal addresses show that both the record and its hit data were written in place and not
    // made anew.
    EXPECT_EQ(seen[1][0].record, seen[0][0].record);
    EXPECT_EQ(seen[1][0].hit, seen[0][0].hit);
    EXPECT_TRUE(group_->ShootData->LastHitDataGroup.empty());
}

// Cooling is 2 per second, so 0.25 s takes off 0.5: 1 becomes 0.5, then 0. A third step would give
// -0.5 if the heat weren't held at 0.
TEST_F(ShootControllerTest, TheSpreadCoolsToZeroAndNoFurther) {
    group_->ShootData->SpreadHeat = 1;
    Controller().Update(0.25f);
    EXPECT_FLOAT_EQ(group_->ShootData->SpreadHeat, 0.5f);
    Controller().Update(0.25f);
    EXPECT_FLOAT_EQ(group_->ShootData->SpreadHeat, 0);
    Controller().Update(0.25f);
    EXPECT_FLOAT_EQ(group_->ShootData->SpreadHeat, 0);
}

TEST_F(ShootControllerTest, AccuracyEffectsNarrowOnlyABotsSpread) {
    auto& effects = group_->UserEffectsData->Add(rt::TypeOf<effects::EndlessAccuracyModEffect>());
    effects.push_back(std::make_shared<effects::EndlessAccuracyModEffect>(0.5f, true));
    effects.push_back(std::make_shared<effects::EndlessAccuracyModEffect>(0.5f, true));
    struct Case {
        shared::protocol::DriverType driver;
        bool movingBack;
        float degrees;
    };
    // MinSpreadRadius 3 makes a spread of 1 degree; moving adds MoveSpreadMod 3 (two degrees).
    group_->ShootData->MoveSpreadMod = [] { return 3.0f; };
    // The two effects of 0.5 multiply, so a bot's 1 degree becomes 0.25, while a player's unit
    // keeps 1 degree with the same effects present. Moving gives (3 + 3) / 3 = 2 degrees.
    for (Case c : {Case{shared::protocol::DriverType::User, false, 1.0f},
                   Case{shared::protocol::DriverType::Bot, false, 0.25f},
                   Case{shared::protocol::DriverType::User, true, 2.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.driver));
        group_->DriverData->DriverType = c.driver;
        group_->MoveData->Vector =
            c.movingBack ? shared::protocol::Vector{0, -1} : shared::protocol::Vector{0, 0};
        // Leftover heat would widen the spread, so each case starts cold.
        group_->ShootData->SpreadHeat = 0;
        // The first pair makes one deviation equal to the full spread and the second makes the
        // other 0, so the angle to +z is the spread itself. Assigning the whole queue also drops
        // anything left from the case before.
        random_->values = {kUnitU1, kUnitU2, 0.5f, 0.0f};
        const engine::Vector3 d = Controller().NextShotDirection();
        EXPECT_NEAR(AngleBetween(d, engine::Vector3(0, 0, 1)), c.degrees, 1e-3f);
    }
}

// 2.9 rays give 2 records, not 3. Aiming then multiplies the damage of a ray by the 1.5 set in the
// fixture, from 10 to 15.
TEST_F(ShootControllerTest, RaysAreTruncatedAndAnAimedShotTakesTheGroupsMod) {
    rays_ = 2.9f;
    Shoot();
    ASSERT_EQ(shots_.back().size(), 2u);
    const float plain = shots_.back()[0]->Damage;
    EXPECT_FLOAT_EQ(plain, 10);
    group_->ShootData->IsAiming = true;
    Shoot();
    EXPECT_FLOAT_EQ(shots_.back()[0]->Damage, plain * 1.5f);
}

// Each Update of a local bot sends one unforced attempt, so two updates give 2. The count must
// stay there once the state machine is in its reload state.
TEST_F(ShootControllerTest, ALocalBotAsksToShootEveryFrameUnlessReloading) {
    int attempts = 0;
    links_ += bus_->SubscribeScoped<matchnet::protocol::ShootAttemptSignal>(
        [&](const std::shared_ptr<matchnet::protocol::ShootAttemptSignal>& s) {
            ++attempts;
            EXPECT_FALSE(s->Force());
        },
        this);
    Controller().Update(0.1f);
    EXPECT_EQ(attempts, 0);  // a player's unit
    group_->DriverData->DriverType = shared::protocol::DriverType::Bot;
    Controller().Update(0.1f);
    Controller().Update(0.1f);
    EXPECT_EQ(attempts, 2);
    auto machine = std::make_shared<ActionStateMachine>();
    // The group gets a provider, not the machine itself; the lambda's copy of the shared pointer
    // keeps the machine alive for as long as the provider exists.
    group_->StateData->SetDataMachine([machine] { return machine; });
    machine->ChangeState(std::make_shared<ReloadState>(std::make_shared<NoReload>(), bus_, group_->IdData));
    Controller().Update(0.1f);
    EXPECT_EQ(attempts, 2);
}

TEST_F(ShootControllerTest, EachSideShootsTheOtherSidesBones) {
    EXPECT_EQ(Controller().LayerMask(), gp::LayerUtils::GetRayCastBonesLayerMask(true));
    // Replaced after the controller was built and used, so the next call shows that the side is
    // asked for again and not remembered.
    group_->TeamData->_IsAlly = [] { return false; };
    EXPECT_EQ(Controller().LayerMask(), gp::LayerUtils::GetRayCastBonesLayerMask(false));
    // The enemy stands on the hostile bones: the other side's shots pass through it.
    Shoot();
    ASSERT_EQ(shots_.size(), 1u);
    EXPECT_EQ(shots_[0][0]->ReceiverId, nullptr);
}

}  // namespace
}  // namespace fox::battle::weapons
