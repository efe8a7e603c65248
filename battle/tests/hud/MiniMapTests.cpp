/*
 * Checks how hostile and allied units are marked as seen, when unit markers show, and how the
 * minimap turns, picks its layer and shifts its picture. The tests build units whose records and
 * scene objects stay reachable from the test. They announce them through Create, change a
 * position, flag, view list or signal, and read the same records or the map's rect afterwards.
 * Visibility changes on an evaluation, while markers change as soon as a signal is fired. The
 * minimap tests must call Load before they create a unit, as the fixture only prepares the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "battle/hud/minimap/MiniMapService.h"
#include "battle/hud/minimap/VisibilityService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::testing {
namespace {

using hud::VisibilityDataGroup;

// A unit with what the minimap and the visibility read: its root in the scene, its view list and
// its flags.
struct MapUnit : TestUnit {
    // Shared with the unit, so the flags the service writes there can be read here without a
    // lookup.
    std::shared_ptr<NewVisibilityData> visibility = std::make_shared<NewVisibilityData>();
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> detection =
        std::make_shared<matchnet::protocol::EnemyDetectionData>();
    std::shared_ptr<matchnet::protocol::UIScaleData> scale =
        std::make_shared<matchnet::protocol::UIScaleData>();
    // A bare pointer to an object in the scene; the struct never destroys it.
    engine::GameObject* root;

    MapUnit(std::int32_t id, std::uint8_t team, bool local, engine::Vector3 at)
        : TestUnit(id, 100, 50, local, team), root(engine::GameObject::Create("Unit " + std::to_string(id))) {
        root->transform()->set_position(at);
        // Eight empty slots, indexed by id / 10, so the ids used here must stay below 80.
        detection->PlayersInView.resize(8);
        auto transform = std::make_shared<TransformData>();
        transform->Transform = engine::Ref<engine::Transform>(root->transform());
        engine::Transform* t = root->transform();
        // Reads the scene at the time of the call, so a later set_position on the root shows up
        // without touching the record. The transform has to outlive the unit.
        transform->Position = [t] {
            const engine::Vector3 p = t->position();
            return std::array<float, 3>{p.x, p.y, p.z};
        };
        // The unit's lookup table is made with it: a new unit with every record.
        shared::protocol::CompositeData::DataList records = unit->Objects();
        records.insert(records.end(),
                       {visibility, detection, scale, transform,
                        std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root))});
        // From here on the unit is a different object than the one the base made. A pointer taken
        // earlier would refer to a unit without the records added above.
        unit = std::make_shared<shared::protocol::UnitData>(std::move(records));
    }
    // Puts the other unit in the slot of its id: id 30 goes to slot 3. Two ids with the same tens
    // would overwrite each other.
    void Sees(const MapUnit& other) {
        detection->PlayersInView[static_cast<std::size_t>(other.Id() / 10)] = other.unit;
    }
    std::int32_t Id() const { return unit->Id()->Id; }
};

class VisibilityServiceTest : public BattleServicesTest {
protected:
    // The data group is registered before the service is loaded, so the getter already knows it
    // when the service starts.
    VisibilityServiceTest() : BattleServicesTest(8) {
        matchnet::protocol::DataGroupGetter::Register<VisibilityDataGroup>();
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<hud::VisibilityService>(
            container());
    }
    // An evaluation on an odd frame, as the service runs it.
    void Evaluate() { service->Evaluate(); }

    std::shared_ptr<hud::VisibilityService> service;
};

// Changes only the view lists, so both flags follow from who reports the hostile. The units stand
// at least 30 apart and nobody runs or shoots.
TEST_F(VisibilityServiceTest, TheFirstReportingAllyAndConditionDecideWhetherAHostileIsSeenDirectly) {
    MapUnit mate(10, 0, false, {0, 0, 0});
    MapUnit user(20, 0, true, {50, 0, 0});
    MapUnit hostile(30, 1, false, {0, 0, 30});
    Create(mate);  // before the local player: sorted when it comes
    Create(hostile);
    Create(user);
    // The local player counts among its own allies: mate and user make two.
    ASSERT_EQ(service->Allies().size(), 2u);
    ASSERT_EQ(service->Hostiles().size(), 1u);

    user.Sees(hostile);
    Evaluate();
    EXPECT_TRUE(hostile.visibility->IsVisible);
    EXPECT_TRUE(hostile.visibility->IsDirectVision);

    // The local player still sees the hostile as well, but mate is asked first and its report is
    // not direct vision, so the flag drops to false.
    mate.Sees(hostile);  // the earlier ally in the list reports first
    Evaluate();
    EXPECT_TRUE(hostile.visibility->IsVisible);
    EXPECT_FALSE(hostile.visibility->IsDirectVision);

    // Refilled with nulls rather than cleared, because Sees writes by index and needs the eight
    // slots to exist.
    mate.detection->PlayersInView.assign(8, nullptr);
    user.detection->PlayersInView.assign(8, nullptr);
    Evaluate();
    EXPECT_FALSE(hostile.visibility->IsVisible);

    // Allies are as the local player sees them.
    user.Sees(mate);
    Evaluate();
    EXPECT_TRUE(mate.visibility->IsVisible);
    EXPECT_TRUE(mate.visibility->IsDirectVision);
}

TEST_F(VisibilityServiceTest, ARunningHostileNearbyIsVisibleButNotSeenDirectlyEvenWhenLookedAt) {
    MapUnit user(10, 0, true, {0, 0, 0});
    // At 9 units the hostile is inside the running range of 10, and it is looked at too, so two
    // conditions hold at once.
    MapUnit hostile(20, 1, false, {0, 0, 9});
    Create(user);
    Create(hostile);
    hostile.move->IsRunning = true;
    user.Sees(hostile);
    Evaluate();
    EXPECT_TRUE(hostile.visibility->IsVisible);
    EXPECT_FALSE(hostile.visibility->IsDirectVision);     // the running condition comes first
    hostile.root->transform()->set_position({0, 0, 10});  // not strictly within 10
    // The hostile is still running. Its view slot is emptied as well, since being looked at would
    // be enough to keep it visible.
    user.detection->PlayersInView.assign(8, nullptr);
    Evaluate();
    EXPECT_FALSE(hostile.visibility->IsVisible);
}

// Nobody runs or looks here, so only the shots can reveal a hostile. The shooting range falls
// between the distances 15 and 25.
TEST_F(VisibilityServiceTest, AShotShowsItsShooterForOneEvaluationWithinTheShootingRange) {
    MapUnit user(10, 0, true, {0, 0, 0});
    MapUnit near(20, 1, false, {0, 0, 15});
    MapUnit far(30, 1, false, {0, 0, 25});
    Create(user);
    Create(near);
    Create(far);
    const auto shoot = [this](std::int32_t id) {
        bus_->FireSignal(std::make_shared<matchnet::protocol::ShootNetworkSignal>(
            std::make_shared<shared::protocol::IdIntData>(id), nullptr));
    };
    shoot(20);
    shoot(30);
    Evaluate();
    EXPECT_TRUE(near.visibility->IsVisible);
    EXPECT_FALSE(near.visibility->IsDirectVision);
    EXPECT_FALSE(far.visibility->IsVisible);
    Evaluate();  // the shots were forgotten
    EXPECT_FALSE(near.visibility->IsVisible);

    // Run by the frame loop: a shot of an even frame counts at the next odd one.
    while (engine::Time::frameCount() % 2 == 1) step().Step();
    // The loop above leaves an even frame count whichever parity the setup ended on, so this shot
    // falls on an even frame.
    shoot(20);
    EXPECT_FALSE(near.visibility->IsVisible);
    service->Tick();  // even: nothing
    EXPECT_FALSE(near.visibility->IsVisible);
    step().Step();
    // Guards the last check: on an even frame Tick would skip the evaluation, and the failure
    // would look like a lost shot.
    ASSERT_EQ(engine::Time::frameCount() % 2, 1);
    service->Tick();
    EXPECT_TRUE(near.visibility->IsVisible);
}

// Follows the markers through death, unlock and new life. No evaluation is run, so the signal
// handlers themselves must write the scale records.
TEST_F(VisibilityServiceTest, OnlyTheKillerKeepsItsMarkerAfterDeathNoneAfterUnlockAndAllOnceAlive) {
    MapUnit user(10, 0, true, {0, 0, 0});
    MapUnit killer(20, 1, false, {0, 0, 5});
    MapUnit other(30, 1, false, {0, 0, 8});
    Create(user);
    Create(killer);
    Create(other);
    DeathLocalSignal death;
    // The receiver has the local player's id, which makes this the local player's own death, with
    // unit 20 as its killer.
    death.ReceiverId = std::make_shared<shared::protocol::IdIntData>(10);
    death.KillerId = std::make_shared<shared::protocol::IdIntData>(20);
    bus_->FireSignal(death);
    EXPECT_TRUE(killer.scale->IsKiller);
    EXPECT_TRUE(killer.scale->ShowUnitMarker);
    EXPECT_FALSE(other.scale->ShowUnitMarker);

    bus_->FireSignal(cameras::RespawnIsUnlockedSignal{});
    // The killer loses both its marker and its killer flag, so nothing of the last death is left
    // over for the next one.
    for (const MapUnit* u : {&killer, &other}) {
        EXPECT_FALSE(u->scale->ShowUnitMarker);
        EXPECT_FALSE(u->scale->IsKiller);
    }
    LiveLocalSignal live;
    live.Id = std::make_shared<shared::protocol::IdIntData>(30);  // not the local player
    bus_->FireSignal(live);
    EXPECT_FALSE(other.scale->ShowUnitMarker);
    live.Id = std::make_shared<shared::protocol::IdIntData>(10);
    bus_->FireSignal(live);
    // The player's own marker is checked too, not just those of the two hostiles.
    for (const MapUnit* u : {&user, &killer, &other}) EXPECT_TRUE(u->scale->ShowUnitMarker);
}

class MiniMapServiceTest : public BattleServicesTest {
protected:
    MiniMapServiceTest() {
        auto* boundsObject = engine::GameObject::Create("Bounds");
        // The covered area is centred at x 10, z 20. The tests place the player there when they
        // want no shift of the map.
        boundsObject->transform()->set_position({10, 0, 20});
        bounds = boundsObject->AddComponent<ui::MinimapBounds>();
        bounds->MinimapBoundsSize = 50;
        auto* viewObject = engine::GameObject::Create("MiniMap");
        view = viewObject->AddComponent<ui::MiniMapView>();
        auto* window = engine::GameObject::Create("Window", viewObject->transform());
        auto* windowRect = window->AddComponent<engine::RectTransform>();
        windowRect->set_sizeDelta({200, 200});
        auto* map = engine::GameObject::Create("Map", window->transform());
        auto* mapRect = map->AddComponent<engine::RectTransform>();
        // With a design size of one unit, the scale the service applies can be read directly as
        // the map's width.
        mapRect->set_sizeDelta({1, 1});
        view->_Container = engine::Ref<engine::RectTransform>(windowRect);
        view->_MapContainer = engine::Ref<engine::RectTransform>(mapRect);
        auto* host = engine::GameObject::Create("Frame");
        container().RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        service = std::make_shared<hud::MiniMapService>();
        // The event provider has to be in the container before this call, which fills the
        // service's dependencies from there.
        container().BuildUp(service);
        service->_MinimapBounds = engine::Ref<ui::MinimapBounds>(bounds);
    }
    // The fixture keeps the config alive, because the reference handed to the service is made from
    // a bare pointer. Null is accepted and means a map without layers.
    void Load(std::shared_ptr<ui::MinimapSceneConfig> config) {
        config_ = std::move(config);
        service->_SceneConfig = engine::Ref<ui::MinimapSceneConfig>(config_.get());
        service->_MiniMapView = engine::Ref<ui::MiniMapView>(view);
        service->Load();
    }

    ui::MinimapBounds* bounds = nullptr;
    ui::MiniMapView* view = nullptr;
    std::shared_ptr<ui::MinimapSceneConfig> config_;
    std::shared_ptr<hud::MiniMapService> service;
};

TEST_F(MiniMapServiceTest, TheMapTurnsTheShortWayAcrossNorth) {
    Load(nullptr);
    MapUnit user(10, 0, true, {10, 0, 20});
    user.root->transform()->set_rotation(engine::Quaternion::Euler(0, 350, 0));
    Create(user);
    // The first rotation is taken over at once when the unit appears; only later changes are
    // eased.
    EXPECT_FLOAT_EQ(service->Rotation(), 350.0f);
    user.root->transform()->set_rotation(engine::Quaternion::Euler(0, 10, 0));
    step().Step();
    service->Tick();
    // 350 is taken as -10 and eased to 10: 20 degrees, never back through 180.
    EXPECT_NEAR(service->Rotation(), -10.0f, 0.5f);
    // The range is checked on every tick, as a turn the long way round could still end at 10 and
    // pass the final check.
    for (int i = 0; i < 1200; ++i) {
        step().Step();
        service->Tick();
        ASSERT_GE(service->Rotation(), -10.5f);
        ASSERT_LE(service->Rotation(), 10.0f);
    }
    EXPECT_NEAR(service->Rotation(), 10.0f, 0.1f);
}

TEST_F(MiniMapServiceTest, ThePictureIsTheFirstLayerAboveThePlayersHeight) {
    auto config = std::make_shared<ui::MinimapSceneConfig>();
    // Altitudes 5 and 15 give three cases: height 3 takes the first layer, height 10 the second,
    // and height 20 lies above both and has none. The checks compare addresses inside this vector,
    // so it must be complete before Load.
    for (float altitude : {5.0f, 15.0f}) {
        ui::MinimapLayerConfig layer;
        layer.Altitude = altitude;
        layer.MinimapTex = std::make_shared<engine::Texture2D>(2, 2);
        config->MinimapLayers.push_back(layer);
    }
    Load(config);
    MapUnit user(10, 0, true, {10, 3, 20});
    Create(user);
    EXPECT_EQ(service->CurrentLayer(), &config->MinimapLayers[0]);
    user.root->transform()->set_position({10, 10, 20});
    service->Tick();
    EXPECT_EQ(service->CurrentLayer(), &config->MinimapLayers[1]);
    user.root->transform()->set_position({10, 20, 20});
    service->Tick();
    EXPECT_EQ(service->CurrentLayer(), nullptr);
}

TEST_F(MiniMapServiceTest, APlayerOnTheBoundsCentreKeepsTheMapsCentreAtTheWindowsCentre) {
    Load(nullptr);
    // The map scaled by 4.3 x 50 from its one-unit design.
    EXPECT_FLOAT_EQ(view->Width(), 215.0f);
    MapUnit user(10, 0, true, {10, 0, 20});
    Create(user);
    // With the player on the centre the offset is zero, and zero stays zero under any rotation,
    // even one still being eased.
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
        user.root->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
        service->Tick();
        EXPECT_NEAR(view->_MapContainer->anchoredPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(view->_MapContainer->anchoredPosition().y, 0.0f, 1e-3f);
    }
    // A quarter of the covered side east of the centre moves the map a quarter of its width west.
    user.root->transform()->set_rotation(engine::Quaternion::identity);
    // 35 is 25 east of the centre at 10, a quarter of the 100 units covered, so the map moves 215
    // / 4 = 53.75 to the left.
    user.root->transform()->set_position({35, 0, 20});
    // The loop above ended at a yaw of 200. These ticks let the rotation settle at zero, or the
    // shift would still point in a turned direction.
    for (int i = 0; i < 600; ++i) {
        step().Step();
        service->Tick();
    }
    EXPECT_NEAR(view->_MapContainer->anchoredPosition().x, -215.0f / 4.0f, 0.1f);
}

}  // namespace
}  // namespace fox::battle::testing
