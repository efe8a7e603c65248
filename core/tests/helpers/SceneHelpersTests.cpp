/*
 * Builds small scenes and checks helpers for layers, hierarchies, timed movement, screen
 * rectangles and camera visibility. The fixture first fills the engine's layer table with the
 * project's names, since the masks and layer lookups go through names. Most results are read
 * straight after the call; only the timed movement needs step() to advance its coroutines.
 * Expected positions and sizes come from simple geometry, so a changed scene value usually means a
 * changed expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/ExtensionMethods.h"
#include "core/helpers/LayerUtils.h"
#include "core/helpers/RenderUtils.h"
#include "core/helpers/TransformExtensions.h"
#include "core/helpers/UIExtensions.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/LayerTable.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {
namespace {

using engine::GameObject;
using engine::Vector3;
namespace gp = gameplay;

class SceneHelpersTest : public testing::CoreEngineTest {
protected:
    SceneHelpersTest() { gp::LayerUtils::ApplyProjectLayers(engine().layers()); }
    // Only for names the table defines: an unknown name looks up as -1, and shifting by -1 is
    // undefined.
    static int Bit(std::string_view name) { return 1 << engine::LayerMask::NameToLayer(name); }
};

TEST_F(SceneHelpersTest, BattleMasksAreMadeOfTheirNamedLayers) {
    const int ally = Bit("Interaction/Ally"), hostile = Bit("Interaction/Hostile");
    const int base = Bit("Base"), action = Bit("Action");
    // The flag picks whose bones the ray can hit, hostile for true and ally for false; Base and
    // Action are in both masks.
    EXPECT_EQ(gp::LayerUtils::GetRayCastBonesLayerMask(true), Bit("Bones/Hostile") | base | action);
    EXPECT_EQ(gp::LayerUtils::GetRayCastBonesLayerMask(false), Bit("Bones/Ally") | base | action);
    // Auto shoot covers both sides, so its flag makes no difference.
    EXPECT_EQ(gp::LayerUtils::GetRayCastAutoShootLayerMask(true), ally | hostile);
    EXPECT_EQ(gp::LayerUtils::GetRayCastAutoShootLayerMask(true),
              gp::LayerUtils::GetRayCastAutoShootLayerMask(false));
    EXPECT_EQ(gp::LayerUtils::GetLayersForVisibilityWithFoliage(), base | action | Bit("Foliage"));
    EXPECT_EQ(gp::LayerUtils::GetLayerForVisibility(), base | action);
    EXPECT_EQ(gp::LayerUtils::GetLayerForUnitMovement(), base | Bit("Movement"));

    EXPECT_TRUE(gp::LayerUtils::IsUnitLayer(engine::LayerMask::NameToLayer("Interaction/Ally")));
    EXPECT_FALSE(gp::LayerUtils::IsUnitLayer(engine::LayerMask::NameToLayer("Base")));
    const int allyLayer = engine::LayerMask::NameToLayer("Interaction/Ally");
    // Only the low five bits of a layer number count, so adding 32 leads back to the same layer.
    EXPECT_TRUE(gp::LayerUtils::IsUnitLayer(allyLayer + 32));
    EXPECT_TRUE(LayerUtils::IsIntersect(1 << 5, 37));
    EXPECT_FALSE(LayerUtils::IsIntersect(1 << 4, 37));

    EXPECT_EQ(gp::LayerUtils::GetBoneLayer("Interaction/Ally"), "Bones/Ally");
    EXPECT_EQ(gp::LayerUtils::GetBoneLayer("Interaction/Hostile"), "Bones/Hostile");
    // A layer that belongs to neither side gives an empty name and logs an error instead of
    // throwing.
    EXPECT_EQ(gp::LayerUtils::GetBoneLayer("Base"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "layername is neither Ally nor Hostile, got Base"));
}

TEST_F(SceneHelpersTest, SubtreesChangeLayerAndChildrenAreFoundDepthFirst) {
    auto* root = GameObject::Create("Target");  // the searched node's own name never matches
    auto* first = GameObject::Create("First", root->transform());
    auto* deep = GameObject::Create("Target", GameObject::Create("Mid", first->transform())->transform());
    // This match is nearer to the root, and a breadth-first search would return it. Depth first
    // reaches the one under First/Mid earlier.
    GameObject::Create("Target", root->transform());
    auto* inactive = GameObject::Create("Off", root->transform());
    inactive->SetActive(false);

    EXPECT_EQ(ExtensionMethods::FindInChildren(root, "Target"), deep);
    // Inactive children are searched as well.
    EXPECT_EQ(ExtensionMethods::FindInChildren(root, "Off"), inactive);
    EXPECT_EQ(ExtensionMethods::FindInChildren(root, "Nope"), nullptr);
    // The path runs from the topmost ancestor down to the object itself, joined by slashes.
    EXPECT_EQ(ExtensionMethods::FullPath(deep->transform()), "Target/First/Mid/Target");
    EXPECT_EQ(ExtensionMethods::FullPath(root->transform()), "Target");

    LayerUtils::ChangeLayersRecursively(root, "Action");
    const int action = engine::LayerMask::NameToLayer("Action");
    for (GameObject* go : {root, first, deep, inactive}) EXPECT_EQ(go->layer(), action) << go->name();
    // The change goes down from the given node only, so the root keeps the layer it got above.
    LayerUtils::ChangeLayersRecursively(first->transform(), 3);
    EXPECT_EQ(deep->layer(), 3);
    EXPECT_EQ(root->layer(), action);
}

TEST_F(SceneHelpersTest, ScaleAndComponentRemoval) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->set_localScale({2, 4, 0.5f});
    auto* child = GameObject::Create("Child", parent->transform());
    TransformExtensions::SetGlobalScale(child->transform(), {1, 1, 1});
    // The local scale makes up for the parent's: 1 / 2, 1 / 4 and 1 / 0.5.
    EXPECT_EQ(child->transform()->localScale(), Vector3(0.5f, 0.25f, 2));
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(1, 1, 1));

    child->AddComponent<engine::Renderer>();
    TransformExtensions::DestroyComponent<engine::Renderer>(child->transform());
    EXPECT_EQ(child->GetComponent<engine::Renderer>(), nullptr);  // at once
    // The component is already gone, so a second removal must do nothing.
    TransformExtensions::DestroyComponent<engine::Renderer>(child->transform());
}

TEST_F(SceneHelpersTest, MoveTimedFollowsItsTargetAlongTheHeightCurve) {
    auto* host = GameObject::Create("Host")->AddComponent<engine::testing::Recorder>();
    auto* mover = GameObject::Create("Mover");
    Vector3 target{10, 0, 0};
    int done = 0;
    std::vector<float> heights;
    // The coroutine runs on another object, so destroying a mover later does not stop its host.
    host->StartCoroutine(TransformExtensions::MoveTimed(
        mover->transform(), 1.0f, [&] { return target; }, 2.0f, {}, [&] { ++done; }));
    step().StepFrames(2, 0.25);
    EXPECT_NEAR(mover->transform()->position().x, 5.0f, 1e-4);
    EXPECT_NEAR(mover->transform()->position().y, 2.0f, 1e-4);  // sin(pi / 2) * 2
    target = {20, 0, 0};
    step().Step(0.25);
    // The target is read again on each step, but the start stays fixed: three quarters of the way
    // from 0 to 20 is 15, whatever the position was before the target moved.
    EXPECT_NEAR(mover->transform()->position().x, 15.0f, 1e-4);
    EXPECT_EQ(done, 0);
    step().Step(0.25);
    EXPECT_NEAR(mover->transform()->position().x, 20.0f, 1e-4);
    EXPECT_NEAR(mover->transform()->position().y, 0.0f, 1e-4);
    EXPECT_EQ(done, 1);

    // A tiny height is a straight line; a zero time calls back at once without moving.
    auto* flat = GameObject::Create("Flat");
    host->StartCoroutine(TransformExtensions::MoveTimed(
        flat->transform(), 1.0f, [] { return Vector3(4, 0, 0); }, 0.005f));
    step().StepFrames(2, 0.25);
    // Exactly zero height is expected; the sine curve would have put 0.005 here at the halfway
    // point.
    EXPECT_EQ(flat->transform()->position(), Vector3(2, 0, 0));
    host->StartCoroutine(TransformExtensions::MoveTimed(
        flat->transform(), 0.0f, [] { return Vector3(100, 0, 0); }, 1.0f, {}, [&] { ++done; }));
    // Starting the coroutine runs it as far as its first wait, and a zero time finishes before
    // that, so no step is needed.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(flat->transform()->position(), Vector3(2, 0, 0));

    // The mover may go away mid-move.
    auto* doomed = GameObject::Create("Doomed");
    host->StartCoroutine(TransformExtensions::MoveTimed(
        doomed->transform(), 1.0f, [] { return Vector3(1, 0, 0); }, 0, [](float) { return 0.0f; },
        [&] { ++done; }));
    // The move must notice that its transform is gone and stop without the done callback, so the
    // count stays at 2.
    engine::Object::Destroy(doomed);
    step().RunFor(1.5, 0.1);
    EXPECT_EQ(done, 2);
}

TEST_F(SceneHelpersTest, RectanglesOnScreen) {
    engine::Screen::SetResolution(800, 600);
    auto* canvas = GameObject::Create("Canvas");
    auto* rect = GameObject::Create("Panel", canvas->transform())->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({100, 100});
    // The panel covers x 350 to 450 and y 250 to 350, well inside the 800 by 600 screen.
    rect->transform()->set_position({400, 300, 0});
    EXPECT_TRUE(UIExtensions::IsVisible(rect));
    EXPECT_TRUE(UIExtensions::IsOnScreen(rect));

    rect->transform()->set_position({790, 300, 0});  // half off the right edge
    // The panel now spans x 740 to 840, so only its left corners are on screen. One corner is
    // enough for IsVisible, while IsOnScreen needs all four.
    EXPECT_TRUE(UIExtensions::IsVisible(rect));
    EXPECT_FALSE(UIExtensions::IsOnScreen(rect));
    rect->transform()->set_position({850, 300, 0});  // the left corners sit on x = 800, excluded
    EXPECT_FALSE(UIExtensions::IsVisible(rect));

    rect->set_sizeDelta({100, 100});
    rect->transform()->set_position({400, 300, 0});
    // The panel is back in the middle of the screen, so only the inactive parent can make it
    // invisible.
    canvas->SetActive(false);
    EXPECT_FALSE(UIExtensions::IsVisible(rect));
    // The resolution is set through a static call and is not tied to this test's objects, so it is
    // put back by hand.
    engine::Screen::SetResolution(1920, 1080);
}

TEST_F(SceneHelpersTest, CopiedLayoutKeepsTheTargetsWorldPlacement) {
    auto* parentA = GameObject::Create("A")->AddComponent<engine::RectTransform>();
    parentA->set_sizeDelta({400, 200});
    auto* parentB = GameObject::Create("B")->AddComponent<engine::RectTransform>();
    // B stands away from A, so that a kept world position can be told apart from a recomputed one.
    parentB->transform()->set_position({50, 0, 0});
    auto* source = GameObject::Create("Source", parentA->transform())->AddComponent<engine::RectTransform>();
    source->set_anchorMin({0, 0});
    source->set_anchorMax({1, 1});
    source->set_pivot({0, 0});
    // With the anchors stretched over the parent, the size delta is added to the parent's size:
    // 400 - 20 gives the width of 380 checked below.
    source->set_sizeDelta({-20, -10});
    source->set_anchoredPosition({10, 5});
    auto* target = GameObject::Create("Target", parentB->transform())->AddComponent<engine::RectTransform>();

    // The target also moves under the source's parent, so its rectangle is measured against A from
    // then on.
    ExtensionMethods::CopyFromRectTransform(target, source);
    EXPECT_EQ(target->transform()->parent(), parentA->transform());
    EXPECT_EQ(target->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(target->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(target->pivot(), engine::Vector2(0, 0));
    EXPECT_EQ(target->sizeDelta(), engine::Vector2(-20, -10));
    EXPECT_EQ(target->rect().width, 380.0f);
    // The world position it had under B is kept, so it sits 50 to the right of the source.
    // The copied values placed it under B (the pivot, set after the offsets, moved the rectangle
    // to anchored (0, 0) from B's bottom-left corner); that world position survives the move to A,
    // and the anchored position is recomputed against A's bottom-left corner (-200, -100).
    EXPECT_EQ(target->transform()->position(), Vector3(0, -50, 0));
    // Measured from A's corner: 0 - (-200) = 200 and -50 - (-100) = 50.
    EXPECT_EQ(target->anchoredPosition(), engine::Vector2(200, 50));
}

TEST_F(SceneHelpersTest, RenderersAgainstTheCameraView) {
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->set_aspect(1.0f);
    // At 90 degrees and aspect 1 the view reaches as far sideways as it does forward, so at z = 10
    // it spans x from -10 to 10.
    cam->set_fieldOfView(90.0f);
    auto* box = GameObject::Create("Box")->AddComponent<engine::Renderer>();
    box->set_localBounds(engine::Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    struct Case {
        Vector3 at;
        bool inside;
    } cases[] = {{{0, 0, 10}, true}, {{0, 0, -10}, false}, {{20, 0, 10}, false}, {{10.4f, 0, 10}, true}};
    for (const Case& c : cases) {
        box->transform()->set_position(c.at);
        EXPECT_EQ(RenderUtils::IsRendererInCameraFrustum(box, cam), c.inside) << c.at.ToString();
    }
}

TEST_F(SceneHelpersTest, TheNamedLayersAreTheTablesNumbersAndActivityCountsTheParents) {
    EXPECT_EQ(Layers::Masks::Default(), 0);
    EXPECT_EQ(Layers::Masks::Bones(), 18);
    EXPECT_EQ(Layers::Masks::Hands(), 19);
    // Swapping the table changes the answer at once, so the numbers are looked up on each call and
    // not remembered from the first.
    engine().layers() = engine::LayerTable();
    EXPECT_EQ(Layers::Masks::Bones(), -1) << "a name the table does not define";

    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    EXPECT_TRUE(ExtensionMethods::GetActive(child));
    parent->SetActive(false);
    // GetActive counts the parents: the child's own flag is still on, but its parent is off. A
    // null object counts as inactive.
    EXPECT_FALSE(ExtensionMethods::GetActive(child));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(ExtensionMethods::GetActive(nullptr));
}

}  // namespace
}  // namespace fox::core
