/*
 * Tests range buttons and bot routes on live scene objects, with signals sent and recorded over
 * one bus. The button tests call Load to build the scene and start the service, then fire
 * ClientLoadedSignal; from then on a touch can become a ResetRangeSignal, which lands in resets.
 * The remaining tests build a map from the content directory, or assemble routes by hand and step
 * the engine to see when waypoint markers change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/bots/Trajectories.h"
#include "battle/common/interactables/ShootingRangeBuilder.h"
#include "battle/common/signals/DirectorSignals.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/interactables/InteractablesGameService.h"
#include "cmake/TestPaths.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "shared-logic/data/TeamData.h"

namespace fox::battle {
namespace {

// Two range buttons (ids 0 and 1) below the map's interactable settings.
class InteractablesTest : public core::testing::CoreEngineTest {
protected:
    InteractablesTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        // Recording starts before a service is loaded, so a reset sent during Load would be caught
        // as well.
        bus->Subscribe<ResetRangeSignal>([this](const ResetRangeSignal& s) { resets.push_back(s); }, this);
    }
    // The destructor body runs before the members are destroyed, so the bus, the service and the
    // recorded vectors still exist while the context unloads.
    ~InteractablesTest() override { context->UnloadService(); }

    // With false, _InteractableSettings is left unset, which represents a map that has no buttons.
    // With true, the settings are assigned before the service is loaded, so they are in place when
    // loading runs.
    void Load(bool withSettings) {
        service = std::make_shared<InteractablesGameService>();
        if (withSettings) {
            auto* root = engine::GameObject::Create("Interactables");
            for (std::uint8_t id = 0; id < 2; ++id) {
                auto* object = engine::GameObject::Create("Button", root->transform());
                auto* view = object->AddComponent<InteractableObjectView>();
                view->_Id = id;
                view->_MeshRenderer = object->AddComponent<engine::Renderer>();
                // Two separate materials, because Pressed tells the states apart by pointer.
                view->_Activated = std::make_shared<engine::Material>();
                view->_Deactivated = std::make_shared<engine::Material>();
                // The position in the vector equals _Id; Touch and Pressed address a button by
                // that number.
                buttons.push_back(view);
            }
            auto* settings = root->AddComponent<InteractableSettings>();
            // Collected after the loop, when both buttons already hang below the root.
            settings->CollectObjects();
            service->_InteractableSettings = core::ShareEngineObject(settings);
        }
        core::ServiceInitializationExtensions::RegisterAndLoadService(container(), service);
    }

    // A unit's collider below its root, whose data container holds (or not) a team record.
    engine::GameObject* Toucher(std::optional<std::uint8_t> team) {
        auto* root = engine::GameObject::Create("Unit");
        auto* container = root->AddComponent<DataContainer>();
        // This checks presence, not value: team 0 still gets a record, and only nullopt leaves the
        // container empty.
        if (team)
            container->AddData(std::make_shared<shared::protocol::TeamData>(*team, [] { return true; }));
        // The touching object has no data container of its own, so the team has to be found
        // further up the hierarchy.
        return engine::GameObject::Create("Bone", root->transform());
    }

    // Raises the enter event directly, without a physics step. Load(true) must have run first,
    // since otherwise buttons is empty and the index is out of range.
    void Touch(int button, engine::GameObject* toucher) {
        buttons[button]->OnEnter.Invoke(toucher, ObjTypes::ShootRangeButton, buttons[button]->Id());
    }
    // A pressed button wears its deactivated material.
    bool Pressed(int button) {
        return buttons[button]->_MeshRenderer->sharedMaterial() == buttons[button]->_Deactivated;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context = std::make_shared<core::GameContext>();
    std::shared_ptr<InteractablesGameService> service;
    std::vector<InteractableObjectView*> buttons;
    std::vector<ResetRangeSignal> resets;
};

TEST_F(InteractablesTest, AMapWithoutInteractablesSubscribesNothing) {
    Load(false);
    bus->FireSignal(std::make_shared<matchnet::protocol::ClientLoadedSignal>());
    // Sent on the bus without a button, so the empty resets below shows that the service itself is
    // not listening.
    bus->FireSignal(InteractableObjectActivatedSignal{ObjTypes::ShootRangeButton, 0, 1});
    EXPECT_TRUE(service->Controllers().empty());
    EXPECT_TRUE(resets.empty());
}

TEST_F(InteractablesTest, ATeamResetsTheRangeOnceUntilAnotherButtonIsTouched) {
    Load(true);
    Touch(0, Toucher(1));
    EXPECT_TRUE(resets.empty()) << "nothing before the client is loaded";
    bus->FireSignal(std::make_shared<matchnet::protocol::ClientLoadedSignal>());
    ASSERT_EQ(service->Controllers().size(), 2u);

    Touch(0, Toucher(std::nullopt));
    EXPECT_TRUE(resets.empty()) << "no team record, no activation";
    Touch(0, Toucher(1));
    // The same team on the same button again adds nothing, so the count below stays at one.
    Touch(0, Toucher(1));
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].ObjID, 0);
    EXPECT_EQ(resets[0].Team, 1);
    EXPECT_TRUE(Pressed(0));
    // Another team on the same button resets it for that team.
    Touch(0, Toucher(0));
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[1].Team, 0);
    // Another button re-arms the first one.
    Touch(1, Toucher(1));
    EXPECT_FALSE(Pressed(0));
    Touch(0, Toucher(0));
    // Touches that counted, as button/team: 0/1, 0/0, 1/1, 0/0. The fourth repeats the second and
    // is accepted because button 1 was touched in between.
    ASSERT_EQ(resets.size(), 4u);
    EXPECT_EQ(resets[3].ObjID, 0);
}

// The expected counts and rest times mirror the ShootingRange content, so editing that map means
// editing this test.
TEST_F(InteractablesTest, TheRangeMapHoldsAButtonTheOverrideAndTwoPaths) {
    auto* root = engine::GameObject::Create("Map");
    ShootingRangeBuilder::BuildFromContent(std::string(FOX_SOURCE_DIR) + "/content/maps", "ShootingRange",
                                           root->transform());
    auto* settings = root->GetComponentInChildren<InteractableSettings>(true);
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->InteractableObjects.size(), 1u);
    EXPECT_EQ(settings->InteractableObjects[0]->ObjType, ObjTypes::ShootRangeButton);
    EXPECT_TRUE(settings->InteractableObjects[0]->GetComponent<engine::BoxCollider>()->isTrigger());
    auto* director = root->GetComponentInChildren<ai::AIDirectorOverrideSettings>(true);
    ASSERT_TRUE(director);
    EXPECT_EQ(director->ThisOverrideType, ai::OverrideType::ShootingRange);
    auto* paths = root->GetComponentInChildren<TrajectorySettings>(true);
    ASSERT_TRUE(paths);
    // Groups exist even when they hold no route: group 0 has two routes here, group 1 has none.
    ASSERT_EQ(paths->TrajectoryGroups.size(), size_t(TrajectorySettings::GroupCount));
    EXPECT_TRUE(paths->TrajectoryGroups[1].empty());
    ASSERT_EQ(paths->TrajectoryGroups[0].size(), 2u);
    const auto& stops = paths->TrajectoryGroups[0][0]->WaypointView;
    ASSERT_EQ(stops.size(), 3u);
    // Only the middle stop is checked for a pause; the first one has a rest time of zero.
    EXPECT_FLOAT_EQ(stops[1]->RestTime, 1.5f);
    EXPECT_FLOAT_EQ(stops[0]->RestTime, 0.0f);
    // Other maps have no range.
    auto* other = engine::GameObject::Create("Other");
    ShootingRangeBuilder::BuildFromContent(std::string(FOX_SOURCE_DIR) + "/content/maps", "Lab",
                                           other->transform());
    EXPECT_EQ(other->transform()->childCount(), 0);
}

// Routes collected by group at wake, destroyed ones dropped in order, markers switched per change.
class BotRoutesTest : public core::testing::CoreEngineTest {};

TEST_F(BotRoutesTest, GroupsCleanUpAndWaypointMarkers) {
    auto* root = engine::GameObject::Create("Routes");
    std::vector<BotTrajectoryView*> routes;
    // Names follow the position, so Route0, Route2 and Route4 go to group 3, Route1 to group 0,
    // and Route3 with index 25 is rejected.
    for (int index : {3, 0, 3, 25, 3}) {
        auto* object = engine::GameObject::Create("Route" + std::to_string(routes.size()), root->transform());
        auto* route = object->AddComponent<BotTrajectoryView>();
        route->PreferredIndex = index;
        auto* stop = engine::GameObject::Create("Stop", object->transform());
        auto* waypoint = stop->AddComponent<WaypointView>();
        waypoint->Renderers.emplace_back(stop->AddComponent<engine::Renderer>());
        route->WaypointView.emplace_back(waypoint);
        routes.push_back(route);
    }
    // Added last, because the routes are gathered when this component wakes and must exist by
    // then.
    auto* settings = root->AddComponent<TrajectorySettings>();
    ASSERT_EQ(settings->TrajectoryGroups.size(), 20u);
    EXPECT_EQ(settings->TrajectoryGroups[0].size(), 1u);
    ASSERT_EQ(settings->TrajectoryGroups[3].size(), 3u);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Bot route Route3 has group index 25 outside 0..19; skipped"));

    engine::Object::DestroyImmediate(routes[2]->gameObject());
    // Drops only the destroyed entry, despite the name: group 3 goes from routes 0, 2, 4 to 0, 4.
    settings->ClearAllTrajectories();
    ASSERT_EQ(settings->TrajectoryGroups[3].size(), 2u);
    EXPECT_EQ(settings->TrajectoryGroups[3][0].get(), routes[0]);
    EXPECT_EQ(settings->TrajectoryGroups[3][1].get(), routes[4]);

    auto* marker = routes[0]->WaypointView[0]->Renderers[0].get();
    step().Step();
    EXPECT_TRUE(marker->enabled());  // unchanged switch: the markers stay as they are
    // Switched off by hand, so that finding it enabled after the next step proves the settings did
    // it.
    marker->set_enabled(false);
    settings->ShowWaypoints = true;
    step().Step();
    EXPECT_TRUE(marker->enabled());
    marker->set_enabled(false);
    step().Step();
    EXPECT_FALSE(marker->enabled());  // applied once per change, not every frame
    settings->ShowWaypoints = false;
    step().Step();
    EXPECT_FALSE(routes[0]->WaypointView[0]->RenderersActive());
}

}  // namespace
}  // namespace fox::battle
