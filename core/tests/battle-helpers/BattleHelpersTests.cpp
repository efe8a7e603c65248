/*
 * Tests small battle helpers: absolute value, fitting a box collider to drawn children,
 * republishing collisions with debug lines for their contacts, and drawing the sky from a camera.
 * Apart from the plain number test, they build game objects in the engine fixture and call the
 * component callbacks directly. Only the debug line test advances the clock, because the lines
 * expire with time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/battle-helpers/Abs.h"
#include "core/battle-helpers/ColliderExtensions.h"
#include "core/battle-helpers/CollisionCheckView.h"
#include "core/battle-helpers/SkyRenderer.h"
#include "core/battle-helpers/SkyboxSettings.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/log/DebugLines.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {
namespace {

using engine::Vector3;

TEST(AbsTest, NegativesTurnAndZeroesKeepTheirSign) {
    EXPECT_EQ(Abs::Calc(-2.5f), 2.5f);
    EXPECT_EQ(Abs::Calc(2.5f), 2.5f);
    EXPECT_EQ(Abs::Calc(0.0f), 0.0f);
    // Zero and negative zero compare equal, so only the sign bit can show that -0.0 comes back
    // unchanged.
    EXPECT_TRUE(std::signbit(Abs::Calc(-0.0f)));
}

class BattleHelpersTest : public testing::CoreEngineTest {};

TEST_F(BattleHelpersTest, AColliderFitsWhatIsDrawnBelowItInTheObjectsPosition) {
    auto* root = engine::GameObject::Create("Crate");
    root->transform()->set_position({10, 0, 0});
    auto* box = root->AddComponent<engine::BoxCollider>();
    // With nothing drawn below the object, the box collapses to zero size at the object's own
    // position.
    ColliderExtensions::FitColliderToChildren(*box);
    EXPECT_EQ(box->center(), Vector3(0, 0, 0));
    EXPECT_EQ(box->size(), Vector3(0, 0, 0));

    for (float x : {9.0f, 13.0f}) {
        auto* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(root->transform(), false);
        // Sets the world position, so it has to follow the parenting. The parts are one unit wide
        // and span 8.5 to 13.5: size 5, middle 11, which is 1 from the root at 10.
        part->transform()->set_position({x, 0, 0});
        part->AddComponent<engine::Renderer>();
    }
    ColliderExtensions::FitColliderToChildren(*box);
    EXPECT_EQ(box->center(), Vector3(1, 0, 0));
    EXPECT_EQ(box->size(), Vector3(5, 1, 1));
}

TEST_F(BattleHelpersTest, ContactsAreRepublishedUntilCleared) {
    auto* view = engine::GameObject::Create("Grenade")->AddComponent<CollisionCheckView>();
    std::vector<int> seen;
    view->EnterCollision.Add([&](const engine::Collision&) { seen.push_back(1); });
    view->ExitCollision.Add([&](const engine::Collision&) { seen.push_back(2); });
    view->OnCollisionEnter(engine::Collision{});
    view->OnCollisionExit(engine::Collision{});
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    view->Clear();
    // The handler still counted after Clear isn't the test's, since the next contact leaves `seen`
    // at two entries.
    EXPECT_EQ(view->EnterCollision.Count(), 1u);
    view->OnCollisionEnter(engine::Collision{});
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BattleHelpersTest, AStartingContactShowsEachPointsNormalForHalfASecond) {
    auto* view = engine::GameObject::Create("Grenade")->AddComponent<CollisionCheckView>();
    engine::Collision collision;
    collision.contacts.push_back({.point = {1, 0, 0}, .normal = {0, 1, 0}});
    collision.contacts.push_back({.point = {2, 0, 0}, .normal = {0, 0, 1}});
    view->OnCollisionEnter(collision);
    // The exit carries the same two contacts but adds no lines: two are visible below, not four.
    view->OnCollisionExit(collision);
    auto& lines = engine::DebugLines::Of(engine());
    auto visible = lines.Visible();
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].start, Vector3(1, 0, 0));
    // A line runs from the contact point to the point plus its normal: (1,0,0) + (0,1,0) =
    // (1,1,0).
    EXPECT_EQ(visible[0].end, Vector3(1, 1, 0));
    EXPECT_EQ(visible[1].end, Vector3(2, 0, 1));
    EXPECT_EQ(visible[1].color, engine::Color::white);
    // At 0.4 s both lines are still shown; 0.2 s more makes 0.6 s, past their half second.
    step().Step(0.4);
    EXPECT_EQ(lines.Visible().size(), 2u);
    step().Step(0.2);
    EXPECT_TRUE(lines.Visible().empty());
}

}  // namespace
}  // namespace fox::core

namespace fox::core {
namespace {

TEST_F(BattleHelpersTest, TheSkyWaitsForTheScenesSettingsThenFollowsTheCamera) {
    auto* go = engine::GameObject::Create("Camera");
    go->AddComponent<engine::Camera>();
    go->transform()->set_position({1, 2, 3});
    auto* sky = go->AddComponent<SkyRenderer>();
    sky->SkyboxMaterial = std::make_shared<engine::Material>("Own");
    // Having a material of its own isn't enough: without the scene's settings no command list is
    // made.
    sky->OnPreRender();
    EXPECT_EQ(sky->CommandList(), nullptr);

    auto* sceneObject = engine::GameObject::Create("Scene");
    // Inactive while it is built, so the settings don't wake before their material is assigned.
    sceneObject->SetActive(false);
    auto* settings = sceneObject->AddComponent<SkyboxSettings>();
    settings->SkyboxMaterial = std::make_shared<engine::Material>("Scene");
    sceneObject->SetActive(true);  // wakes and registers itself
    sky->OnPreRender();
    ASSERT_NE(sky->CommandList(), nullptr);
    EXPECT_EQ(sky->CommandList()->Name, "Skybox");
    ASSERT_EQ(sky->CommandList()->Draws.size(), 1u);
    // The scene's material is drawn, not the "Own" one set on the renderer.
    EXPECT_EQ(sky->CommandList()->Draws[0].Material, settings->SkyboxMaterial);
    EXPECT_EQ(sky->CommandList()->Draws[0].Position, Vector3(1, 2, 3));
    // Rendering again must not pile up draws, so the list still holds exactly one.
    sky->OnPreRender();
    EXPECT_EQ(sky->CommandList()->Draws.size(), 1u);
    // Disabling the renderer lets go of its command list.
    sky->OnDisable();
    EXPECT_EQ(sky->CommandList(), nullptr);
}

}  // namespace
}  // namespace fox::core
