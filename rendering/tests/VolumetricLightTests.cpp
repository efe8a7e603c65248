#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/logging/ScopedCaptureLog.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "rendering/graphics/VolumetricLightRound.h"
#include "rendering/graphics/VolumetricLightSquare.h"

namespace fox::rendering {
namespace {

using engine::LogType;
using engine::Vector3;

class VolumetricLightTest : public core::testing::CoreEngineTest {
protected:
    template <class T>
    T* Shaft(bool withFilter = true) {
        engine::GameObject* go = engine::GameObject::Create("Shaft");
        if (withFilter) go->AddComponent<engine::MeshFilter>();
        return go->AddComponent<T>();
    }
    static const engine::Mesh& MeshOf(const VolumetricLight& light) {
        return light.gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh;
    }
    // A wall of layer 8 across the shaft's axis at depth z.
    static void Wall(float z) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->set_layer(8);
        wall->transform()->set_position({0.0f, 0.0f, z});
        wall->AddComponent<engine::BoxCollider>()->set_size({100.0f, 100.0f, 0.01f});
        engine::Physics::SyncTransforms();
    }
};

TEST_F(VolumetricLightTest, DefaultShaftsHaveTheirVertexAndTriangleCounts) {
    core::ScopedCaptureLog log;
    auto* round = Shaft<VolumetricLightRound>();
    round->OnBakeButtonClick();
    EXPECT_EQ(MeshOf(*round).vertices.size(), 364u);
    EXPECT_EQ(MeshOf(*round).triangles.size(), 600u * 3u);
    EXPECT_TRUE(log->Contains(LogType::Log, "Vertices: 364"));

    auto* square = Shaft<VolumetricLightSquare>();
    square->Bake();
    EXPECT_EQ(square->Data().LightTraces.size(), 20u);
    EXPECT_EQ(MeshOf(*square).vertices.size(), 294u);
    EXPECT_EQ(MeshOf(*square).triangles.size(), 480u * 3u);
    EXPECT_TRUE(log->Contains(LogType::Log, "Vertices: 294"));
}

TEST_F(VolumetricLightTest, AnOpenRayFadesFromTheLightToItsEnd) {
    auto* round = Shaft<VolumetricLightRound>();
    round->Bake();
    const engine::Mesh& mesh = MeshOf(*round);
    const std::size_t h = 6;
    // The first ring: V from 1 at the light to 0 at the ray's end; red 0 at the end and 1 once 1.5
    // units from it (the ray is about 10.8 long, so its last segment is about 1.8).
    EXPECT_FLOAT_EQ(mesh.uv[0].y, 1.0f);
    EXPECT_NEAR(mesh.uv[h].y, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.uv[3].y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(mesh.colors[h].r, 0.0f);
    EXPECT_FLOAT_EQ(mesh.colors[h - 1].r, 1.0f);
    // Ring 0 starts the outline at U 0, the seam ring repeats it at U 1.
    EXPECT_FLOAT_EQ(mesh.uv[0].x, 0.0f);
    EXPECT_FLOAT_EQ(mesh.uv[25 * (h + 1)].x, 1.0f);
    EXPECT_EQ(mesh.vertices[25 * (h + 1)], mesh.vertices[0]);
    // The two surfaces share positions and face opposite ways.
    const std::size_t inner = 26 * (h + 1);
    EXPECT_EQ(mesh.vertices[inner + 3], mesh.vertices[3]);
    EXPECT_NEAR(Vector3::Dot(mesh.normals[inner + 3], mesh.normals[3]), -1.0f, 1e-5f);
    // The outside surface's triangles wind the other way round.
    EXPECT_EQ(std::vector<std::int32_t>(mesh.triangles.begin(), mesh.triangles.begin() + 3),
              (std::vector<std::int32_t>{7, 1, 0}));
    EXPECT_EQ(std::vector<std::int32_t>(mesh.triangles.begin() + 900, mesh.triangles.begin() + 903),
              (std::vector<std::int32_t>{182, 183, 189}));
}

TEST_F(VolumetricLightTest, ARayStoppedHalfWayEndsAtTheHit) {
    Wall(5.0f);
    auto* round = Shaft<VolumetricLightRound>();
    round->Settings.Layers.value = 1u << 8;
    round->Bake();
    const auto& trace = round->Data().LightTraces[0];
    EXPECT_NEAR(trace.End.z, 5.0f, 0.01f);
    EXPECT_NEAR(trace.RequestedMagnitude, std::sqrt(16.0f + 100.0f), 1e-4f);
    const engine::Mesh& mesh = MeshOf(*round);
    EXPECT_FLOAT_EQ(mesh.uv[0].y, 1.0f);
    EXPECT_NEAR(mesh.uv[6].y, 0.5f, 0.002f);
    EXPECT_FLOAT_EQ(mesh.colors[6].r, 0.0f);

    // A wall on a layer the shaft ignores stops nothing.
    auto* other = Shaft<VolumetricLightRound>();
    other->Settings.Layers.value = 1u << 9;
    other->Bake();
    EXPECT_FLOAT_EQ(other->Data().LightTraces[0].End.z, 10.0f);
}

TEST_F(VolumetricLightTest, TheSquaresSidesShareItsRaysByAspect) {
    auto* square = Shaft<VolumetricLightSquare>();
    square->Settings.AspectRatio = 2.0f;
    square->Bake();
    const auto& traces = square->Data().LightTraces;
    ASSERT_EQ(traces.size(), 30u);
    // 10 rays on the bottom side from a = 0, 5 on the right from 0.25, 10 on the top, 5 on the left
    // closing towards 1.
    EXPECT_FLOAT_EQ(traces[0].AngularFraction, 0.0f);
    EXPECT_FLOAT_EQ(traces[10].AngularFraction, 0.25f);
    EXPECT_FLOAT_EQ(traces[15].AngularFraction, 0.5f);
    EXPECT_FLOAT_EQ(traces[25].AngularFraction, 0.75f);
    EXPECT_FLOAT_EQ(traces[29].AngularFraction, 0.95f);
    // The opening is StartWidth wide; the far end has widened by Length × tan(22.5°) a side.
    EXPECT_FLOAT_EQ(traces[0].Start.x, -0.25f);
    EXPECT_NEAR(traces[0].End.x, -(0.25f + 10.0f * std::tan(22.5f * engine::Mathf::Deg2Rad)), 1e-4f);
    EXPECT_FLOAT_EQ(traces[0].Start.y, -0.25f);  // hw × aspect × 0.5
    EXPECT_FLOAT_EQ(MeshOf(*square).uv[0].x, 0.0f);
    EXPECT_FLOAT_EQ(MeshOf(*square).uv[10 * 7].x, 0.25f);
}

TEST_F(VolumetricLightTest, AShaftWithNothingToBuildIsLeftAsItIs) {
    core::ScopedCaptureLog log;
    Shaft<VolumetricLightRound>(false)->Bake();
    auto* none = Shaft<VolumetricLightRound>();
    none->Settings.BaseRays = 0;
    none->Bake();
    auto* flat = Shaft<VolumetricLightSquare>();
    flat->Settings.HeightSubdivisions = 0;
    flat->Bake();
    EXPECT_TRUE(MeshOf(*none).vertices.empty());
    EXPECT_TRUE(MeshOf(*flat).vertices.empty());
    EXPECT_FALSE(log->Contains("Vertices:"));
}

}  // namespace
}  // namespace fox::rendering
