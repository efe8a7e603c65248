/*
 * Checks the merging of placed decals into one mesh object for each atlas, and the dynamic mesh
 * that joins them. Combine passes over the decals it cannot merge, gathers the others' triangles
 * in world space and switches their objects off. The second test drives the joining directly
 * through Add and ConvertToMesh, with broken indices that both have to drop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene-scripts/decals/RuntimeDecalCombiner.h"

namespace fox::scenescripts {
namespace {

using engine::Vector3;

class DecalCombinerTest : public core::testing::CoreEngineTest {
protected:
    // Each atlas gets a new material, so comparing materials is enough to tell which atlas a
    // combined object was made from.
    static std::shared_ptr<DecalAtlas> Atlas(const std::string& name) {
        return std::make_shared<DecalAtlas>(DecalAtlas{name, std::make_shared<engine::Material>()});
    }
    // A decal at `at` whose projection is one triangle near its object.
    static Decal* Place(Vector3 at, DecalSourceMode mode, std::shared_ptr<DecalAtlas> atlas,
                        bool projector = true) {
        engine::GameObject* go = engine::GameObject::Create("Decal");
        go->transform()->set_position(at);
        auto* decal = go->AddComponent<Decal>();
        decal->SourceMode = mode;
        decal->Atlas = std::move(atlas);
        if (projector) {
            decal->Projector = std::make_shared<DecalProjector>();
            DecalDynamicMesh& mesh = decal->Projector->dynamicMesh;
            mesh.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
            mesh.Normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
            mesh.UVs = {{0, 0}, {1, 0}, {0, 1}};
            // In the order 0, 2, 1 the cross product of the triangle's edges points along +y, like
            // its normals.
            mesh.Triangles = {0, 2, 1};
        }
        return decal;
    }
};

TEST_F(DecalCombinerTest, AtlasDecalsMergeIntoOneObjectPerAtlasInFirstMetOrder) {
    const auto wall = Atlas("Wall");
    const auto floor = Atlas("Floor");
    Decal* first = Place({5, 0, 0}, DecalSourceMode::Atlas, wall);
    Decal* onFloor = Place({0, 0, 7}, DecalSourceMode::Atlas, floor);
    Decal* second = Place({-5, 0, 0}, DecalSourceMode::Atlas, wall);
    // This one and the next two must stay out: one draws with its own material although it has an
    // atlas, one has no projection and one has no atlas.
    Decal* ownMaterial = Place({0, 0, 0}, DecalSourceMode::Material, wall);
    Decal* unprojected = Place({0, 0, 0}, DecalSourceMode::Atlas, wall, false);
    Decal* noAtlas = Place({0, 0, 0}, DecalSourceMode::Atlas, nullptr);

    // The floor decal stands between the two wall decals, so grouping only neighbours would give
    // three objects. The null entry has to be passed over too.
    const std::vector<engine::GameObject*> combined =
        RuntimeDecalCombiner::Combine({first, ownMaterial, onFloor, nullptr, unprojected, noAtlas, second});
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined[0]->name(), "Combined Decals Root [Wall]");
    EXPECT_EQ(combined[1]->name(), "Combined Decals Root [Floor]");
    EXPECT_EQ(combined[0]->transform()->parent(), nullptr);
    EXPECT_EQ(combined[0]->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(combined[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), wall->material);

    const engine::Mesh& walls = combined[0]->GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_EQ(walls.vertices.size(), 6u);
    // The triangles are moved to world space: corner (1, 0, 0) of the decal at x 5 lands at x 6,
    // and vertex 3 is the second decal's corner 0 at x -5.
    EXPECT_EQ(walls.vertices[1], Vector3(6, 0, 0));
    EXPECT_EQ(walls.vertices[3], Vector3(-5, 0, 0));
    // The second decal's indices are raised by the 3 vertices before it, so 0, 2, 1 becomes 3, 5,
    // 4.
    EXPECT_EQ(walls.triangles, (std::vector<std::int32_t>{0, 2, 1, 3, 5, 4}));
    EXPECT_EQ(walls.uv[5], engine::Vector2(0, 1));

    // A merged decal is now drawn by the combined object and goes off; a skipped one has to stay
    // on, since nothing else draws it.
    for (Decal* merged : {first, second, onFloor}) EXPECT_FALSE(merged->gameObject()->activeSelf());
    for (Decal* kept : {ownMaterial, unprojected, noAtlas}) EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_NE(engine::GameObject::Find("Decal Root"), nullptr);

    EXPECT_TRUE(RuntimeDecalCombiner::Combine({}).empty());
}

TEST_F(DecalCombinerTest, AProjectionWithABadCornerLeavesThatTriangleOut) {
    DecalDynamicMesh mesh;
    mesh.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // One good triangle, one whose corner 9 lies past the three vertices, and a single index left
    // over; only the first gets through Add.
    mesh.Triangles = {0, 1, 2, 0, 1, 9, 2};
    DecalDynamicMesh combined;
    combined.Add(mesh, engine::Matrix4x4::identity);
    // Adding a mesh to itself grows the lists that are being read, so Add must take only what was
    // there at the start: 3 vertices and 1 triangle become 6 and 2.
    combined.Add(combined, engine::Matrix4x4::identity);
    EXPECT_EQ(combined.Triangles, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    // These go straight into the list, past Add: -1, 0, 1 makes a triangle with a negative corner
    // and 6 is left over. ConvertToMesh drops both, leaving six indices.
    combined.Triangles.push_back(-1);
    combined.Triangles.insert(combined.Triangles.end(), {0, 1, 6});
    const engine::Mesh converted = combined.ConvertToMesh();
    EXPECT_EQ(converted.triangles.size(), 6u);
    // The source had no normals, yet the converted mesh has one for each of its six vertices.
    EXPECT_EQ(converted.normals.size(), 6u);
}

}  // namespace
}  // namespace fox::scenescripts
