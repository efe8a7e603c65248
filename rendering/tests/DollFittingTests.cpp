/*
 * Checks how a body part is put on the preview doll for icon rendering: its mesh is rebound to the
 * doll's bones by name, the doll's default part of the same slot is hidden and the doll is moved
 * so that the part is centred. The fixture builds a doll with a two-bone skeleton and a default
 * part for each of two slots. Part() then makes a separate garment with bones of its own, which
 * the controller has to fit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/render/MeshTestSupport.h"
#include "rendering/icons/RenderIconPreviewDollView.h"
#include "rendering/icons/RenderToolIconRenderController.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::rendering {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Two bones: "Hips" and "Spine" a unit above it.
std::vector<Transform*> Bones(Transform& parent, const std::vector<std::string>& names, Vector3 at) {
    // The second bone is a child of the first, so moving the hips carries the spine along.
    auto* hips = GameObject::Create(names[0], &parent)->transform();
    hips->set_localPosition(at);
    auto* spine = GameObject::Create(names[1], hips)->transform();
    spine->set_localPosition({0, 1, 0});
    return {hips, spine};
}

// A cube on each bone, skinned to `bones` as they stand now.
engine::SkinnedMeshRenderer* Skin(GameObject& part, const std::vector<Transform*>& bones) {
    auto* renderer =
        GameObject::Create("Mesh", part.transform())->AddComponent<engine::SkinnedMeshRenderer>();
    engine::Mesh& mesh = renderer->sharedMesh;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const engine::Mesh cube = engine::testing::Cube(0.5f);
        // Triangle indices count from the cube's own first vertex, so those of the second cube are
        // shifted past the vertices already there.
        const auto first = static_cast<std::int32_t>(mesh.vertices.size());
        for (const Vector3& v : cube.vertices) mesh.vertices.push_back(bones[b]->position() + v);
        for (std::int32_t i : cube.triangles) mesh.triangles.push_back(first + i);
        // The resize fills only the new entries, so the earlier cube keeps its bone.
        mesh.boneWeights.resize(mesh.vertices.size(), engine::BoneWeight::Single(static_cast<int>(b)));
        // Takes a vertex from the mesh's space to the bone's space in the current pose, so
        // skinning changes nothing until a bone moves. The bones must be in place before this is
        // computed.
        mesh.bindposes.push_back(bones[b]->worldToLocalMatrix() *
                                 renderer->transform()->localToWorldMatrix());
    }
    renderer->set_bones(bones);
    renderer->set_rootBone(bones[0]);
    return renderer;
}

class DollFittingTest : public core::testing::CoreEngineTest {
protected:
    DollFittingTest() {
        auto* stand = GameObject::Create("Stand");
        // Off the origin, so that centring on the stand can be told from centring on the world.
        stand->transform()->set_position({10, 0, 0});
        auto* object = GameObject::Create("Doll", stand->transform());
        doll_ = object->AddComponent<RenderIconPreviewDollView>();
        dollBones_ = Bones(*GameObject::Create("Armature", object->transform())->transform(),
                           {"Hips", "Spine"}, {0, 1, 0});
        doll_->ItemHost = GameObject::Create("ItemHost", object->transform())->transform();
        // The order fixes the indices the tests use: 0 is the torso's default part and 1 the
        // legs'.
        for (const auto& slot : {torso_, legs_}) {
            auto* part = GameObject::Create("Default", object->transform())->AddComponent<ui::BodyPartView>();
            part->SetLink(slot);
            Skin(*part->gameObject(), dollBones_);
            doll_->DefaultBodyPartViews.emplace_back(part);
        }
    }

    // A part of the torso slot with its own bones of those names, standing far off.
    ui::BodyPartView* Part(const std::vector<std::string>& names = {"Hips", "Spine"}) {
        auto* object = GameObject::Create("Vest");
        auto* part = object->AddComponent<ui::BodyPartView>();
        // The same link object as the doll's default torso part, which puts both in one slot.
        part->SetLink(torso_);
        // Fifty units away, so a mesh still on its own bones is easily told from a fitted one.
        partBones_ =
            Bones(*GameObject::Create("Armature", object->transform())->transform(), names, {50, 1, 0});
        // The bones and the mesh kept here are those of the latest call.
        mesh_ = Skin(*object, partBones_);
        return part;
    }

    std::shared_ptr<ui::Link> torso_ = std::make_shared<ui::Link>("Torso");
    std::shared_ptr<ui::Link> legs_ = std::make_shared<ui::Link>("Legs");
    RenderIconPreviewDollView* doll_ = nullptr;
    std::vector<Transform*> dollBones_, partBones_;
    engine::SkinnedMeshRenderer* mesh_ = nullptr;
    RenderToolIconRenderController controller_;
};

TEST_F(DollFittingTest, APartIsBoundToTheDollsBonesAndTheDollCentredOnIt) {
    ui::BodyPartView* part = Part();
    controller_.SetPart(part, doll_);
    EXPECT_EQ(part->transform()->parent(), doll_->ItemHost.get());
    // The doll's bones take the place of the part's own, in the same order.
    EXPECT_EQ(mesh_->bones(), dollBones_);
    EXPECT_EQ(mesh_->rootBone(), dollBones_[0]);
    // The part's box (two cubes a unit apart) is centred on the doll's parent, the stand.
    EXPECT_EQ(mesh_->bounds().center, Vector3(10, 0, 0));
    // The cubes are 0.5 high with centres 1 apart, so the box is 1.5 high.
    EXPECT_EQ(mesh_->bounds().size(), Vector3(0.5f, 1.5f, 0.5f));
    // The doll's skeleton moves the part.
    dollBones_[1]->set_localPosition({0, 2, 0});
    // With the spine 2 above the hips the height becomes 2 + 0.5; the part's own skeleton was not
    // touched.
    EXPECT_EQ(mesh_->bounds().size(), Vector3(0.5f, 2.5f, 0.5f));
}

TEST_F(DollFittingTest, ThePartHidesTheDollsPartOfItsSlotOnly) {
    controller_.SetPart(Part(), doll_);
    EXPECT_FALSE(doll_->DefaultBodyPartViews[0]->gameObject()->activeSelf());
    EXPECT_TRUE(doll_->DefaultBodyPartViews[1]->gameObject()->activeSelf());
}

TEST_F(DollFittingTest, ABoneTheDollLacksLeavesThePartOnItsOwnBonesButTheDollIsCentredOnIt) {
    // A different name, a different case and a trailing space: bone names have to match exactly.
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"Hips", "Chest"}, std::vector<std::string>{"hips", "Spine"},
          std::vector<std::string>{"Hips", "Spine "}}) {
        // Cleared so that the error found below comes from this round.
        log().Clear();
        ui::BodyPartView* part = Part(names);
        const Transform* before = part->transform()->parent();
        controller_.SetPart(part, doll_);
        // Each set has one name the doll lacks: the first when it isn't "Hips", otherwise the
        // second.
        const std::string missing = names[0] == "Hips" ? names[1] : names[0];
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Bone " + missing + " not found in armature"))
            << missing;
        // One missing bone leaves the whole mesh on its own skeleton; a bone that does match isn't
        // swapped alone.
        EXPECT_EQ(mesh_->bones(), partBones_);
        EXPECT_EQ(part->transform()->parent(), before);
        // Centred all the same: the part itself stays where it stands, the doll moves to it.
        EXPECT_EQ(doll_->transform()->localPosition(), -(mesh_->bounds().center - Vector3(10, 0, 0)));
        // The default part is hidden even though the binding failed.
        EXPECT_FALSE(doll_->DefaultBodyPartViews[0]->gameObject()->activeSelf());
        engine::Object::DestroyImmediate(part->gameObject());
    }
}

}  // namespace
}  // namespace fox::rendering
