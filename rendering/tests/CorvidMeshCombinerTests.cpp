/*
 * Checks the merging of child meshes into one skinned mesh whose bones are the children. Each test
 * builds parts under a root that has an empty mesh filter, adds the combiner and runs one engine
 * step, in which the merging happens. The results are read from the root's skinned renderer, from
 * its mesh filter and from the parts' own renderers, which are switched off once merged. Parts
 * must exist before the step to be included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tests/render/MeshTestSupport.h"
#include "rendering/baking/CorvidMeshCombiner.h"

namespace fox::rendering {
namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::SkinnedMeshRenderer;
using engine::Vector3;

class CorvidMeshCombinerTest : public core::testing::CoreEngineTest {
protected:
    CorvidMeshCombinerTest() {
        root_ = GameObject::Create("Combined");
        // The filter starts with an empty mesh, so a test can tell whether the combiner wrote to
        // it.
        root_->AddComponent<engine::MeshFilter>();
    }
    // A unit cube child of `parent` at `at` drawn with `material`.
    static MeshRenderer* Part(engine::Transform* parent, Vector3 at, std::shared_ptr<Material> material) {
        GameObject* go = GameObject::Create("Part", parent);
        go->transform()->set_position(at);
        go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::testing::Cube();
        auto* renderer = go->AddComponent<MeshRenderer>();
        // Parts given the same pointer share one material object, which is what the same-material
        // test relies on.
        renderer->set_sharedMaterials({std::move(material)});
        return renderer;
    }
    // The flag is set after the component is added and before the step, so it counts only because
    // merging waits for the step.
    CorvidMeshCombiner* Combine(bool sameMaterial = false) {
        auto* combiner = root_->AddComponent<CorvidMeshCombiner>();
        combiner->set_UseOnlyMeshesWithSameMaterial(sameMaterial);
        combiner_ = combiner;
        step().Step();
        return combiner;
    }
    // Null as long as nothing was merged, since the fixture adds no skinned renderer itself.
    SkinnedMeshRenderer* Skinned() const { return root_->GetComponent<SkinnedMeshRenderer>(); }

    GameObject* root_ = nullptr;
    // Set by Combine only; a test that adds the combiner itself leaves it null.
    CorvidMeshCombiner* combiner_ = nullptr;
    // Two default materials that differ only in being separate objects.
    std::shared_ptr<Material> a_ = std::make_shared<Material>();
    std::shared_ptr<Material> b_ = std::make_shared<Material>();
};

TEST_F(CorvidMeshCombinerTest, ChildrenBecomeBonesOfOneSkinnedMeshThatFollowsThem) {
    MeshRenderer* left = Part(root_->transform(), {-2, 0, 0}, a_);
    MeshRenderer* right = Part(root_->transform(), {2, 0, 0}, a_);
    Combine();

    SkinnedMeshRenderer* skinned = Skinned();
    ASSERT_NE(skinned, nullptr);
    const engine::Mesh& mesh = skinned->sharedMesh;
    // Each cube brings 24 vertices, four a side. Vertices 0 to 23 belong to the left part and 24
    // to 47 to the right, so the first and the last vertex stand for the two bones.
    ASSERT_EQ(mesh.vertices.size(), 48u);
    EXPECT_EQ(mesh.boneWeights[0].boneIndex0, 0);
    EXPECT_EQ(mesh.boneWeights[47].boneIndex0, 1);
    EXPECT_EQ(mesh.boneWeights[47].weight0, 1.0f);
    EXPECT_EQ(mesh.boneWeights[47].weight1, 0.0f);
    EXPECT_EQ(skinned->bones(), (std::vector<engine::Transform*>{left->transform(), right->transform()}));
    EXPECT_EQ(root_->GetComponent<engine::MeshFilter>()->sharedMesh.vertices.size(), 48u);
    // The parts' own renderers go off, or each cube would be drawn twice.
    EXPECT_FALSE(left->enabled());
    EXPECT_FALSE(right->enabled());
    // One draw with a copy of the parts' material, no shadows, probes or motion vectors.
    ASSERT_EQ(skinned->sharedMaterials().size(), 1u);
    // A different object than the parts' material, so changing it leaves theirs alone.
    EXPECT_NE(skinned->sharedMaterial(), a_);
    EXPECT_EQ(skinned->shadowCastingMode(), engine::ShadowCastingMode::Off);
    EXPECT_FALSE(skinned->receiveShadows());
    EXPECT_FALSE(skinned->skinnedMotionVectors());
    EXPECT_EQ(skinned->motionVectorGenerationMode(), engine::MotionVectorGenerationMode::ForceNoMotion);
    EXPECT_EQ(skinned->lightProbeUsage(), engine::LightProbeUsage::Off);
    // Unlike the settings around it, this one follows the combiner's field.
    EXPECT_EQ(skinned->reflectionProbeUsage(), combiner_->_reflectionProbeUsabe);
    EXPECT_TRUE(skinned->updateWhenOffscreen());
    // One bone a vertex is enough, as each part hangs on its own transform with full weight.
    EXPECT_EQ(skinned->quality(), engine::SkinQuality::Bone1);

    // In world space at start; a moved child takes its part along and the other stays.
    std::vector<Vector3> world;
    skinned->SkinToWorld(world);
    EXPECT_NEAR(world[0].x, mesh.vertices[0].x, 1e-5f);
    // Only y changes, so the right cube's vertices must rise by exactly 10.
    right->transform()->set_position({2, 10, 0});
    skinned->SkinToWorld(world);
    EXPECT_NEAR(world[47].y - mesh.vertices[47].y, 10.0f, 1e-4f);
    EXPECT_NEAR(world[0].y, mesh.vertices[0].y, 1e-5f);
    // The cube's centre is at 10 and its half height is 0.5, so the bounds have to follow the
    // bones too.
    EXPECT_NEAR(skinned->bounds().max().y, 10.5f, 1e-4f);
}

TEST_F(CorvidMeshCombinerTest, OnlyTheFirstMaterialsMeshesMergeWhenAsked) {
    MeshRenderer* first = Part(root_->transform(), {0, 0, 0}, a_);
    MeshRenderer* other = Part(root_->transform(), {1, 0, 0}, b_);
    MeshRenderer* third = Part(root_->transform(), {2, 0, 0}, a_);
    // The first part's material decides. The odd one lies between two matching parts, so merging
    // must skip it and go on.
    Combine(true);
    EXPECT_EQ(Skinned()->bones(), (std::vector<engine::Transform*>{first->transform(), third->transform()}));
    EXPECT_EQ(Skinned()->sharedMesh.vertices.size(), 48u);
    EXPECT_FALSE(third->enabled());
    // A part left out has to keep drawing itself.
    EXPECT_TRUE(other->enabled());
}

TEST_F(CorvidMeshCombinerTest, ExcludedSubtreesStayOutButTheTopmostObjectExcludesNothing) {
    GameObject* group = GameObject::Create("Group", root_->transform());
    MeshRenderer* below = Part(group->transform(), {0, 0, 0}, a_);
    MeshRenderer* kept = Part(root_->transform(), {1, 0, 0}, a_);
    auto* combiner = root_->AddComponent<CorvidMeshCombiner>();
    // Both must be set before the step. Taken literally, the root's entry would exclude every
    // part; it is ignored, while the group's entry keeps out the part below it.
    combiner->_excludedTransforms = {engine::Ref<engine::Transform>(group->transform()),
                                     engine::Ref<engine::Transform>(root_->transform())};
    step().Step();
    EXPECT_EQ(Skinned()->bones(), (std::vector<engine::Transform*>{kept->transform()}));
    EXPECT_TRUE(below->enabled());
    // The root's entry is ignored during merging but stays in the list.
    EXPECT_EQ(combiner->ExcludedTransform().size(), 2u);
}

TEST_F(CorvidMeshCombinerTest, NoChildMeshesChangeNothing) {
    GameObject::Create("Empty", root_->transform());
    GameObject* inactive = Part(root_->transform(), {0, 0, 0}, a_)->gameObject();
    // An inactive child doesn't count as a mesh to merge, and its renderer must not be switched
    // off either.
    inactive->SetActive(false);
    Combine();
    EXPECT_EQ(Skinned(), nullptr);
    // With nothing to merge, the root's filter keeps its empty mesh and no skinned renderer is
    // added.
    EXPECT_TRUE(root_->GetComponent<engine::MeshFilter>()->sharedMesh.vertices.empty());
    EXPECT_TRUE(inactive->GetComponent<MeshRenderer>()->enabled());
}

}  // namespace
}  // namespace fox::rendering
