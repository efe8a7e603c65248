/*
 * Checks how meshes are joined, first directly through Mesh::CombineMeshes and then through the
 * static batching that puts scene objects under a root. The expected indices, positions and bounds
 * follow from tiny inputs: a single triangle or the 24-vertex test cube. A last test covers the
 * world bounds of a sprite renderer, which come from the sprite's pixel size, its pivot and the
 * object's transform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/scene/Transform.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/render/MeshTestSupport.h"

namespace fox::engine::testing {
namespace {

// One triangle with a colour channel only when asked.
Mesh CombineTriangle(bool withColors) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh.triangles = {0, 2, 1};
    if (withColors) mesh.colors.assign(3, Color(1, 0, 0, 1));
    return mesh;
}

TEST(MeshCombineTest, PartsFollowTheirMatricesAndSubMeshesMergeOrStayApart) {
    const Mesh plain = CombineTriangle(false);
    const Mesh red = CombineTriangle(true);
    // Takes corner (1, 0, 0) to (2, 0, 0) by the scale, to (-2, 0, 0) by the half turn about y,
    // and to (8, 0, 0) by the move.
    const Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 180, 0), {2, 2, 2});
    // The middle part has no mesh and is skipped, so the red triangle's vertices start at 3.
    const std::vector<CombineInstance> parts{{&plain, 0, Matrix4x4::identity}, {nullptr}, {&red, 0, moved}};

    Mesh merged;
    merged.CombineMeshes(parts);
    ASSERT_EQ(merged.vertices.size(), 6u);
    EXPECT_EQ(merged.subMeshCount(), 1);
    // The second triangle's indices 0, 2, 1 are shifted by the three vertices before it.
    EXPECT_EQ(merged.triangles, (std::vector<std::int32_t>{0, 2, 1, 3, 5, 4}));
    EXPECT_NEAR((merged.vertices[4] - Vector3(8, 0, 0)).magnitude(), 0, 1e-5f);
    EXPECT_NEAR((merged.normals[3] - Vector3(0, 0, 1)).magnitude(), 0, 1e-5f);  // turned, not scaled
    // The part without colours is filled in white.
    ASSERT_EQ(merged.colors.size(), 6u);
    EXPECT_EQ(merged.colors[0], Color(1, 1, 1, 1));
    EXPECT_EQ(merged.colors[3], Color(1, 0, 0, 1));
    EXPECT_TRUE(merged.uv.empty());

    Mesh apart;
    // Sub-meshes are kept apart and the matrices are ignored, so vertex 4 stays at (1, 0, 0)
    // below.
    apart.CombineMeshes(parts, false, false);
    EXPECT_EQ(apart.subMeshCount(), 2);
    EXPECT_EQ(std::vector<std::int32_t>(apart.GetTriangles(1).begin(), apart.GetTriangles(1).end()),
              (std::vector<std::int32_t>{3, 5, 4}));
    EXPECT_EQ(apart.vertices[4], Vector3(1, 0, 0));

    // A mesh may combine itself; a triangle with a corner off its vertices is left out whole.
    Mesh self = CombineTriangle(false);
    self.triangles = {0, 2, 1, 0, 7, 1};
    // The target is also the source of both parts, so its old contents must be read before they
    // are replaced. Index 7 is beyond the three vertices, which drops the second triangle from
    // both copies.
    self.CombineMeshes(std::vector<CombineInstance>{{&self}, {&self}});
    EXPECT_EQ(self.triangles, (std::vector<std::int32_t>{0, 2, 1, 3, 5, 4}));
}

class StaticBatchingTest : public EngineTest {
protected:
    static GameObject* Solid(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(at);
        go->AddComponent<MeshFilter>()->sharedMesh = Cube();
        go->AddComponent<MeshRenderer>();
        return go;
    }
};

TEST_F(StaticBatchingTest, ObjectsMergeOnceUnderTheRootInItsSpace) {
    GameObject* root = GameObject::Create("Volume");
    root->transform()->set_position({0, 5, 0});
    GameObject* a = Solid("A", {1, 5, 0});
    GameObject* b = Solid("B", {-1, 5, 0});
    GameObject* empty = GameObject::Create("NoMesh");
    empty->AddComponent<MeshRenderer>();

    // A appears twice and one object has no mesh, yet only two renderers may end up in the batch.
    const std::vector<GameObject*> group{a, empty, b, a};
    // The result is the index of the new batch in the root's holder, or -1 when nothing was
    // merged.
    EXPECT_EQ(StaticBatchingUtility::Combine(group, root), 0);
    const auto* holder = root->GetComponent<StaticBatch>();
    ASSERT_NE(holder, nullptr);
    const StaticBatch::Batch& batch = holder->batches()[0];
    ASSERT_EQ(batch.renderers.size(), 2u);
    // A cube has 6 faces of 4 vertices, so two cubes give 48.
    EXPECT_EQ(batch.mesh.vertices.size(), 48u);
    EXPECT_EQ(batch.mesh.subMeshCount(), 2);
    EXPECT_NEAR(batch.mesh.bounds.center.y, 0, 1e-5f);  // the root's space
    // Unit cubes centred at x = -1 and x = 1 reach from -1.5 to 1.5.
    EXPECT_NEAR(batch.mesh.bounds.size().x, 3, 1e-5f);
    auto* renderer = a->GetComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->isPartOfStaticBatch());
    EXPECT_EQ(renderer->staticBatchRootTransform(), root->transform());

    // Already batched, or no root: nothing more is merged.
    EXPECT_EQ(StaticBatchingUtility::Combine(group, root), -1);
    GameObject* c = Solid("C", {0, 0, 0});
    EXPECT_EQ(StaticBatchingUtility::Combine(std::vector<GameObject*>{c}, nullptr), -1);
    EXPECT_FALSE(c->GetComponent<MeshRenderer>()->isPartOfStaticBatch());
    // A later batch under the same root is added to the first one, so its index is 1.
    EXPECT_EQ(StaticBatchingUtility::Combine(std::vector<GameObject*>{c}, root), 1);
}

using SpriteRendererTest = EngineTest;

TEST_F(SpriteRendererTest, BoundsSpanTheSpritesPixelsAroundThePivot) {
    // 200 x 100 pixels at 50 per unit are 4 x 2 units, and a pivot of (0, 0) puts the object's
    // position at the lower left corner.
    Sprite sprite("Shape", Rect(0, 0, 200, 100), Vector2(0, 0), nullptr, 50.0f);
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->set_position({1, 2, 3});
    auto* renderer = go->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->bounds().size(), Vector3(0, 0, 0));
    renderer->set_sprite(&sprite);
    EXPECT_EQ(renderer->bounds().min(), Vector3(1, 2, 3));
    EXPECT_EQ(renderer->bounds().max(), Vector3(5, 4, 3));
    go->transform()->set_localScale({2, 1, 1});
    // The doubled width of 8 grows away from the pivot: 1 + 8 = 9, while the minimum stays put.
    EXPECT_EQ(renderer->bounds().max(), Vector3(9, 4, 3));
}

}  // namespace
}  // namespace fox::engine::testing
