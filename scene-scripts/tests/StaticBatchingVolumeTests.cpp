/*
 * Checks static batching from baking to load. Baking collects the renderers inside a volume's box,
 * sorts them by material and cuts them into groups that stay within a vertex limit; loading joins
 * each stored group into one batch under the volume. Between these, the group records are tested
 * alone for their vertex count, their bounds and what a fresh group takes over. Renderers come
 * from a helper that gives control over position, vertex count and material, which are the inputs
 * that decide the grouping.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ScopedCaptureLog.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tests/render/MeshTestSupport.h"
#include "scene-scripts/batching/StaticBatchingVolume.h"

namespace fox::scenescripts {
namespace {

using engine::LogType;
using engine::MeshRenderer;
using engine::Vector3;

class StaticBatchingVolumeTest : public core::testing::CoreEngineTest {
protected:
    // A renderer at `at` whose mesh has `vertices` vertices (0: a filter with no mesh; -1: no filter).
    MeshRenderer* Solid(Vector3 at, int vertices, const std::string& material = "Stone") {
        // The running number keeps the names apart, so a log line that quotes a name points to one
        // renderer.
        engine::GameObject* go = engine::GameObject::Create("Solid " + std::to_string(count_++));
        go->transform()->set_position(at);
        if (vertices >= 0) {
            auto* filter = go->AddComponent<engine::MeshFilter>();
            // The vertices all sit at the origin because their number is what matters; the
            // object's pivot is the position that varies.
            filter->sharedMesh.vertices.assign(static_cast<std::size_t>(vertices), Vector3(0, 0, 0));
        }
        auto* renderer = go->AddComponent<MeshRenderer>();
        // Looked up by name, so renderers that ask for the same name share one Material object
        // instead of getting equal copies.
        auto shared = materials_[material];
        if (!shared) {
            shared = std::make_shared<engine::Material>();
            shared->set_name(material);
            materials_[material] = shared;
        }
        renderer->set_sharedMaterials({shared});
        return renderer;
    }
    static std::vector<engine::Ref<MeshRenderer>> Refs(std::initializer_list<MeshRenderer*> renderers) {
        return {renderers.begin(), renderers.end()};
    }

    int count_ = 0;
    std::map<std::string, std::shared_ptr<engine::Material>> materials_;
};

TEST_F(StaticBatchingVolumeTest, TheLoadCombinesEachBakedGroupUnderTheVolume) {
    MeshRenderer* a = Solid({0, 0, 0}, 24);
    MeshRenderer* b = Solid({1, 0, 0}, 24);
    MeshRenderer* c = Solid({2, 0, 0}, 24, "Wood");
    engine::GameObject* level = engine::GameObject::Create("Volume");
    // Kept inactive while it is filled in, so that the load, which runs on activation, finds the
    // baked groups in place.
    level->SetActive(false);
    auto* volume = level->AddComponent<StaticBatchingVolume>();
    StaticBatchingVolumeGroupData stone;
    stone.MaterialName = "Stone";
    stone.MeshRenderers = Refs({a, b});
    StaticBatchingVolumeGroupData wood;
    wood.MaterialName = "Wood";
    // The null reference must be passed over: the wood batch below ends up with one renderer.
    wood.MeshRenderers = Refs({c, nullptr});
    volume->_VolumeData.BatchingGroups = {stone, wood};
    level->SetActive(true);

    const auto* batches = level->GetComponent<engine::StaticBatch>();
    ASSERT_NE(batches, nullptr);
    ASSERT_EQ(batches->batches().size(), 2u);
    // Two stone meshes of 24 vertices each, joined into one.
    EXPECT_EQ(batches->batches()[0].mesh.vertices.size(), 48u);
    EXPECT_EQ(batches->batches()[1].renderers.size(), 1u);
    // The index is the position of the renderer's batch, which follows the order of the baked
    // groups: stone 0, wood 1.
    EXPECT_EQ(a->staticBatchIndex(), 0);
    EXPECT_EQ(c->staticBatchIndex(), 1);
    EXPECT_EQ(b->staticBatchRootTransform(), level->transform());
}

TEST_F(StaticBatchingVolumeTest, TheVertexCountNamesRenderersItCannotCountAndLeavesThemOut) {
    StaticBatchingVolumeGroupData group;
    MeshRenderer* bare = Solid({0, 0, 0}, -1);
    MeshRenderer* empty = Solid({0, 0, 0}, 0);
    // Between the two that count, 10 and 5, stand one without a filter and one whose mesh has no
    // vertices. Each of these is logged and adds nothing, which gives 15.
    group.MeshRenderers = Refs({Solid({0, 0, 0}, 10), bare, empty, Solid({0, 0, 0}, 5)});
    group.RecalculateVertexCount();
    EXPECT_EQ(group.VertexCount, 15);
    // The engine's console, which keeps each line's context.
    const std::vector<engine::LogEntry> entries = log().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "Missing MeshFilter");
    EXPECT_EQ(entries[0].contextInstanceId, bare->GetInstanceID());
    EXPECT_EQ(entries[1].message, "Missing sharedMesh");
    EXPECT_EQ(entries[1].contextInstanceId, empty->GetInstanceID());
    EXPECT_EQ(entries[1].type, LogType::Error);

    // The per-material record follows the same rule: the renderer without a filter is left out and
    // 7 remains.
    StaticBatchingVolumeAggregationData aggregation{"Stone", 0, Refs({bare, Solid({0, 0, 0}, 7)})};
    aggregation.RecalculateVertexCount();
    EXPECT_EQ(aggregation.VertexCount, 7);
}

TEST_F(StaticBatchingVolumeTest, BoundsSpanThePivotsAndACopyStartsFromTheMaterialOnly) {
    StaticBatchingVolumeGroupData group;
    group.MaterialName = "Stone";
    group.Depth = 2;
    group.MeshRenderers = Refs({Solid({1, 5, -2}, 100), Solid({-3, 0, 4}, 1), Solid({0, 9, 0}, 1)});
    group.RecalculateBounds();
    // On each axis the box runs from the smallest to the largest pivot coordinate: x from -3 to 1,
    // y from 0 to 9, z from -2 to 4.
    EXPECT_EQ(group.Bounds().min(), Vector3(-3, 0, -2));
    EXPECT_EQ(group.Bounds().max(), Vector3(1, 9, 4));
    EXPECT_EQ(group.DrawGizmoBounds(engine::Color(1, 0, 0, 1)).Box, group.Bounds());
    // Gives the group a count of 102, so the zero in the new group shows that the count was not
    // taken over.
    group.RecalculateVertexCount();

    const StaticBatchingVolumeGroupData started = StaticBatchingVolumeGroupData::StartedFrom(group);
    EXPECT_EQ(started.MaterialName, "Stone");
    EXPECT_TRUE(started.MeshRenderers.empty());
    EXPECT_EQ(started.VertexCount, 0);
    EXPECT_EQ(started.Depth, 0);
    EXPECT_EQ(started.Bounds(), engine::Bounds());
}

TEST_F(StaticBatchingVolumeTest, BakingGroupsTheBoxsRenderersByMaterialWithinTheVertexLimit) {
    // This name hides the fixture's log() within the test; the warning checked at the end is read
    // from this capture.
    core::ScopedCaptureLog log;
    engine::GameObject* level = engine::GameObject::Create("Volume");
    level->transform()->set_position({100, 0, 0});
    auto* volume = level->AddComponent<StaticBatchingVolume>();
    volume->Extents = {10, 10, 10};
    std::vector<MeshRenderer*> stone;
    // Two of these fit into one batch with 60000 vertices, while a third would make 90000, so the
    // five split into 2, 2 and 1.
    for (int i = 0; i < 5; ++i) stone.push_back(Solid({100.0f + static_cast<float>(i), 0, 0}, 30000));
    // Exactly 64000 vertices still go into a batch; the next renderer has one more and is left out
    // with a warning.
    MeshRenderer* wood = Solid({95, 0, 0}, 64000, "Wood");
    MeshRenderer* huge = Solid({96, 0, 0}, 64001, "Wood");
    Solid({0, 0, 0}, 10);  // outside the box
    // Works like a button: OnValidate bakes when it finds the flag set and clears it again.
    volume->_BakeVolume = true;
    volume->OnValidate();
    EXPECT_FALSE(volume->_BakeVolume);

    // Five stone and two wood. The oversized one is counted although no group takes it, and the
    // one outside the box is not.
    EXPECT_EQ(volume->RenderersCount, 7);
    ASSERT_EQ(volume->AggregationData.size(), 2u);
    // The total for a material is not held to the batch limit: 5 times 30000 is 150000.
    EXPECT_EQ(volume->AggregationData[0].VertexCount, 150000);
    const auto& groups = volume->_VolumeData.BatchingGroups;
    ASSERT_EQ(groups.size(), 4u);
    for (const auto& group : groups) EXPECT_LE(group.VertexCount, StaticBatchingVolume::MaxBatchVertexCount);
    EXPECT_EQ(groups[0].MeshRenderers, Refs({stone[0], stone[1]}));
    EXPECT_EQ(groups[2].MeshRenderers, Refs({stone[4]}));
    // The third stone group has depth 2, the number of stone groups before it.
    EXPECT_EQ(groups[2].Depth, 2);
    // With a single renderer the box shrinks to that pivot, at 100 + 4 on x.
    EXPECT_EQ(groups[2].Bounds().center, Vector3(104, 0, 0));
    EXPECT_EQ(groups[3].MaterialName, "Wood");
    EXPECT_EQ(groups[3].MeshRenderers, Refs({wood}));
    EXPECT_TRUE(log->Contains(LogType::Warning, huge->name() + " has 64001 vertices"));
}

}  // namespace
}  // namespace fox::scenescripts
