/*
 * Checks the authoring helpers for navigation: an editor that sets a control point's elements out
 * on a circle and drops them onto the ground, and a probe that changes its material and draws
 * links to the nodes its own node sees. The layout runs from Validate and only outside play, so
 * the fixture supplies an application that is not playing. Positions are read back from the
 * transforms, and rays and links from the engine's debug lines, which vanish after a time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/modes/ControlPointControllers.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/log/DebugLines.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene-scripts/navigation/ControlPointEditor.h"
#include "scene-scripts/navigation/NodeProbeScript.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;
using engine::Vector3;

class NavigationAuthoringTest : public core::testing::CoreEngineTest {
protected:
    NavigationAuthoringTest() {
        app_.SetIsPlaying(false);  // authoring runs in the editor
        engine::Application::SetCurrent(&app_);
    }
    // The current application is a pointer to this fixture's member, so it has to be cleared
    // before the member is destroyed.
    ~NavigationAuthoringTest() override { engine::Application::SetCurrent(nullptr); }

    // A point at (0, 3, 0) with two elements facing +x and +z and a trigger; ground at y 1 under +x only.
    ControlPointEditor* Point() {
        auto* point = GameObject::Create("Point");
        point->transform()->set_position({0, 3, 0});
        // A yaw of 90 turns forward from +z to +x, so element 0 belongs on the +x side and element
        // 1 on +z.
        for (const float yaw : {90.0f, 0.0f}) {
            auto* element =
                GameObject::Create("Light", point->transform())->AddComponent<ui::LightElementView>();
            element->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
            GameObject::Create("Origin", element->transform())->AddComponent<ui::RayCastOriginView>();
        }
        auto* trigger = GameObject::Create("Trigger", point->transform());
        trigger->AddComponent<engine::CapsuleCollider>();
        trigger->AddComponent<battle::modes::TriggerView>();
        auto* ground = GameObject::Create("Ground");
        ground->AddComponent<engine::BoxCollider>()->set_size({1, 0.2f, 1});
        // The centre at 0.9 plus half the thickness of 0.2 puts the top at y 1. The slab is one
        // unit wide around x 4, so it lies under a circle of radius 4 on +x and nowhere near the
        // element on +z.
        ground->transform()->set_position({4, 0.9f, 0});
        auto* editor = point->AddComponent<ControlPointEditor>();
        editor->_Radius = 4;
        // All 32 layer bits are set, so the ground is found whatever layer it is on.
        editor->_LayerMask.value = 0xffffffffu;
        return editor;
    }
    Vector3 Element(ControlPointEditor* editor, int i) {
        return editor->GetViews<ui::LightElementView>()[static_cast<std::size_t>(i)]->transform()->position();
    }
    // The places come out of rotations and a ray hit, so they are compared within 0.001 rather
    // than exactly.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    engine::Application app_;
};

TEST_F(NavigationAuthoringTest, ElementsGoOnTheCircleAndDownOntoTheGroundTheirRayFinds) {
    ControlPointEditor* editor = Point();
    editor->Validate();
    ASSERT_EQ(editor->GetViews<ui::LightElementView>().size(), 2u);
    ExpectNear(Element(editor, 0), {4, 1, 0});  // snapped onto the ground's top
    ExpectNear(Element(editor, 1), {0, 3, 4});  // its ray hits nothing: the circle's height
    auto* capsule = editor->gameObject()->GetComponentInChildren<engine::CapsuleCollider>();
    // The trigger is sized together with the elements: a circle of radius 4 gives it a radius and
    // a height of 5.
    EXPECT_FLOAT_EQ(capsule->radius(), 5.0f);
    EXPECT_FLOAT_EQ(capsule->height(), 5.0f);
    // The snapped element's ray shows green from its raised origin to the ground for 0.1 s.
    auto& lines = engine::DebugLines::Of(engine());
    auto visible = lines.Visible();
    // Only one line: the ray of the element on +z hit nothing and is not drawn.
    ASSERT_EQ(visible.size(), 1u);
    // The ray starts 1 above the circle's height of 3, over the element's place on the circle.
    ExpectNear(visible[0].start, {4, 4, 0});
    ExpectNear(visible[0].end, {4, 1, 0});
    EXPECT_EQ(visible[0].color, engine::Color::green);
    step().Step(0.11);
    EXPECT_TRUE(lines.Visible().empty());

    // With the ground check off the element returns to height 3, so the layout starts from the
    // point again and not from where the element was last left.
    editor->_GroundCheck = false;
    editor->Validate();
    ExpectNear(Element(editor, 0), {4, 3, 0});
}

TEST_F(NavigationAuthoringTest, NothingMovesInPlayOrWithUpdateOff) {
    ControlPointEditor* editor = Point();
    editor->_Update = false;
    editor->Validate();
    // The elements were created under the point and still stand at its own position.
    ExpectNear(Element(editor, 0), {0, 3, 0});
    // Switched on again, so that playing is the only reason left for staying put.
    editor->_Update = true;
    app_.SetIsPlaying(true);
    editor->Validate();
    ExpectNear(Element(editor, 0), {0, 3, 0});
}

TEST_F(NavigationAuthoringTest, AProbeWearsItsInterestMaterialOnlyWhileInteresting) {
    auto* go = GameObject::Create("Probe");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* probe = go->AddComponent<NodeProbeScript>();
    probe->NormalMat = std::make_shared<engine::Material>("Normal");
    probe->InterestMat = std::make_shared<engine::Material>("Interest");
    probe->OnValidate();
    probe->SetInterest(true);
    EXPECT_EQ(renderer->sharedMaterial(), probe->InterestMat);
    probe->SetInterest(false);
    EXPECT_EQ(renderer->sharedMaterial(), probe->NormalMat);

    // Neither drawing switch is on yet. DrawingSelected then opens the links for a call with true
    // only, and Drawing opens them for false as well.
    EXPECT_FALSE(probe->DrawsLinks(true));
    probe->DrawingSelected(true);
    EXPECT_TRUE(probe->DrawsLinks(true));
    EXPECT_FALSE(probe->DrawsLinks(false));
    probe->Drawing(true);
    EXPECT_TRUE(probe->DrawsLinks(false));
}

// Node 1 sees nodes 0 and 2 and one past the graph's end; only while drawing are its two links shown.
TEST_F(NavigationAuthoringTest, AProbeDrawsALineToEachNodeItsNodeSeesWhileItDrawsLinks) {
    battle::Nodes::NodeData graph;
    graph.PosInfos = {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}};
    graph.RayCastInfos.Append({1});
    // Entry i of these lists belongs to node i, so the order of the calls matters; node 2 gets an
    // empty list of its own.
    graph.RayCastInfos.Append({0, 2, 3});
    graph.RayCastInfos.Append({});
    auto* go = GameObject::Create("Probe");
    go->transform()->set_position({5, 1, 0});
    auto* probe = go->AddComponent<NodeProbeScript>();
    probe->AssignNodeIndex(1);
    auto& lines = engine::DebugLines::Of(engine());
    // No drawing switch is on, so the links stay hidden even with true passed.
    probe->DrawLinks(graph, true);
    EXPECT_TRUE(lines.Visible().empty());

    probe->DrawingSelected(true);
    probe->DrawLinks(graph, true);
    auto visible = lines.Visible();
    ASSERT_EQ(visible.size(), 2u);
    // A link starts at the probe's own position, at y 1, and not at node 1's stored (5, 0, 0); its
    // end is the seen node's stored position.
    EXPECT_EQ(visible[0].start, Vector3(5, 1, 0));
    EXPECT_EQ(visible[0].end, Vector3(0, 0, 0));
    EXPECT_EQ(visible[1].end, Vector3(5, 0, 5));
    step().Step();
    EXPECT_TRUE(lines.Visible().empty()) << "a display pass's lines last its frame";

    // Drawing is still on, so the missing lines come from the index: 7 is past the three nodes and
    // has no list to read.
    probe->AssignNodeIndex(7);
    probe->DrawLinks(graph, true);
    EXPECT_TRUE(lines.Visible().empty());
}

}  // namespace
}  // namespace fox::scenescripts
