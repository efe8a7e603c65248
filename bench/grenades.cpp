// links: fox_battle fox_core fox_engine fox_runtime fox_bench
// Grenade geometry against the bare physics queries it makes, interleaved in one run: a 30-point
// throw prediction with two bounces against 32 sphere casts, and a damage area's sphere laying with
// its ground fit of a 2,000-vertex mesh against 4,000 rays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/consumables/grenades/PeriodicDamageArea.h"
#include "battle/consumables/grenades/TrajectoryPrediction.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualClock.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"

namespace {

using namespace fox::engine;
using namespace fox::battle::consumables;

// A floor and a wall ahead, with some boxes about, on the level's layer.
struct Level {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Declared after the clock, so it is destroyed first and the clock outlives it.
    std::unique_ptr<Engine> engine;

    Level() {
        Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        engine = std::make_unique<Engine>(options);
        // The game's layers, as the battle's start-up sets them: "Base" is the level's.
        fox::core::gameplay::LayerUtils::ApplyProjectLayers(engine->layers());
        // A layer index, as set_layer takes, where the casts in the benchmarks take the bit mask
        // from GetMask. The name is looked up only after the project's layers have been applied.
        const int base = LayerMask::NameToLayer("Base");
        auto box = [base](Vector3 at, Vector3 size) {
            GameObject* go = GameObject::Create("Box");
            go->set_layer(base);
            go->transform()->set_position(at);
            go->AddComponent<BoxCollider>()->set_size(size);
        };
        // The floor is 1 thick and centred at y -0.5, so its top lies at y 0.
        box({0, -0.5f, 0}, {60, 1, 60});
        // The wall is 0.2 thick around z 6, so its near face is at z 5.9, and it stands from y 0
        // to y 4.
        box({0, 2, 6}, {60, 4, 0.2f});
        // Five rows of six unit boxes resting on the floor. The integer division gives the row: i
        // = 17 is column 5 of row 2, at x 10 and z -4. The columns nearest the middle are at x -2
        // and 2, which leaves x = 0 clear for the throw.
        for (int i = 0; i < 30; ++i)
            box({static_cast<float>(i % 6) * 4 - 10, 0.5f, static_cast<float>(i / 6) * 4 - 12}, {1, 1, 1});
        Physics::set_gravity({0, -9.81f, 0});
        // The boxes were moved through their transforms, so the physics has to take over those
        // positions before the first query.
        Physics::SyncTransforms();
    }
};

void BM_TrajectoryAgainstSphereCasts(benchmark::State& state) {
    Level level;
    TrajectorySettings settings;
    settings.PhysicMaterial.bounciness = 0.4f;
    TrajectoryPointsController controller(settings, LayerMask::GetMask({"Base"}));
    const Vector3 start{0, 1.6f, 0};
    const Vector3 velocity{0, 3, 14};
    // Set by CalculateTrajectory through its third parameter, so it may be read only after a call.
    const std::vector<std::optional<TrajectoryHit>>* hits = nullptr;
    const auto& first = controller.CalculateTrajectory(start, velocity, hits);
    // The comparison is meant for a path with two bounces. A change to the level, the start or the
    // bounciness that alters the count is reported here instead of quietly timing another throw.
    if (hits->size() != 2) state.SkipWithError("the throw does not bounce twice");
    // The same casts without the prediction around them: 32 segments of the first flight's length.
    std::vector<Vector3> from(first.begin(), first.end());
    // Brings the starts to exactly 32: a 30-point path has its last point repeated twice, and a
    // longer one would be cut.
    from.resize(32, first.back());
    // One simulation step at the launch velocity, with no gravity or bounce. The baseline's casts
    // therefore all share one direction and length and differ only in where they start.
    const Vector3 step = velocity * settings.SimulationStep;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_prediction",
        [&] {
            const auto& points = controller.CalculateTrajectory(start, velocity, hits);
            return static_cast<long long>(points.size());
        },
        [&] {
            long long n = 0;
            RaycastHit hit;
            // Each cast that hits adds 1 to n. The direction, the length and the mask are worked
            // out again for each point, so their cost counts in the baseline.
            for (const auto& p : from)
                n += Physics::SphereCast(p, TrajectoryPointsController::kCastRadius, step.normalized(), hit,
                                         step.magnitude(), LayerMask::GetMask({"Base"}),
                                         QueryTriggerInteraction::Ignore);
            return n;
        });
}
// Manual time means the row shows the durations handed to the library, not the wall time of the
// whole loop, which also holds the interleaved baseline.
BENCHMARK(BM_TrajectoryAgainstSphereCasts)->UseManualTime();

void BM_AreaLayingAgainstRays(benchmark::State& state) {
    Level level;
    // 2,000 vertices: a centre and 37 rings of 54, out to 5 m.
    Mesh disc = PeriodicVisualView::Disc(37, 54);
    // A centre and 37 rings of 54 make 1 + 1,998 = 1,999 vertices, so this adds one default vertex
    // to reach 2,000.
    disc.vertices.resize(2000);
    for (auto& v : disc.vertices) v = v * 5.0f;
    disc.triangles.clear();
    auto* visualObject = GameObject::Create("Visual");
    visualObject->transform()->set_position({1, 0, 1});
    auto* visual = visualObject->AddComponent<PeriodicVisualView>();
    visual->DefaultMesh = disc;
    auto* view = GameObject::Create("Area")->AddComponent<PeriodicDamageAreaView>();
    auto bus = std::make_shared<fox::core::SignalBus>();
    GrenadeDefGroup defs;
    defs.ItemDamageDef = std::make_shared<fox::shared::ItemDamageDef>();
    defs.ItemDamageDef->Lifetime = 6;
    defs.ItemDamageDef->TickPerSeconds = 2;
    // A bit mask, unlike the layer index of the same name in Level.
    const int base = LayerMask::GetMask({"Base"});
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_area",
        [&] {
            // Run again in each pass, before the area is given the visual's mesh. The 5 is the
            // radius the vertices were scaled to, and the 6 equals the Lifetime in the definition.
            visual->Init(5.0f, 6.0f);
            PeriodicDamageArea area(view, nullptr, nullptr, bus, defs, nullptr, nullptr, visual->Mesh());
            // Counted before Dispose, while the area still holds its colliders.
            const auto n = static_cast<long long>(area.ActiveColliders().size());
            area.Dispose();
            // One view serves all the passes, so it is made active again after Dispose, ready for
            // the next area.
            view->gameObject()->SetActive(true);
            return n;
        },
        [&] {
            long long n = 0;
            RaycastHit hit;
            const Vector3 origin{1, 1, 1};
            for (const auto& v : disc.vertices) {
                // Aims from 1 above the floor at the vertex's place on it. For v = (3, 0, 4) the
                // ray runs from (1, 1, 1) along (3, -1, 4) for about 5.1 and ends at (4, 0, 5).
                const Vector3 d{v.x, -1, v.z};
                n += Physics::Raycast(origin, d, hit, d.magnitude(), base);
                // The second ray of the pair drops straight down from above the vertex. Two for
                // each of 2,000 vertices make the 4,000 rays.
                n += Physics::Raycast(origin + v, {0, -1, 0}, hit, 10.0f, base);
            }
            return n;
        });
}
BENCHMARK(BM_AreaLayingAgainstRays)->UseManualTime();

}  // namespace
