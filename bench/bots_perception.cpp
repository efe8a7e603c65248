// links: fox_battle fox_core fox_engine fox_platform fox_runtime fox_bench
// One detection pass of the bots' perception over 10 units on a 2,000-node graph whose nodes see
// 500 to 2,000 others: the node-visibility test through the graph's bit table against std::find over
// the visibility lists, the rest of the pass the same (same answers checked first).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "battle/bots/perception/EnemyDetector.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace fox::battle;
using namespace fox::battle::ai;
using fox::engine::Vector3;

// Also the upper limit of the list lengths drawn in SetGraph: a longer draw would read past the
// end of the shuffled node array.
constexpr int kNodes = 2000;
constexpr int kUnits = 10;

// The baseline's copy of the graph's visibility lists. It is static because the visibility test is
// passed as a plain function pointer, which cannot carry state of its own.
std::vector<std::vector<std::int32_t>>& Lists() {
    static std::vector<std::vector<std::int32_t>> lists;
    return lists;
}

// Answers whether one node sees another by a linear scan. A source outside the graph sees nothing,
// and a target missing from the list gives false.
bool FindInLists(std::int32_t from, std::int32_t to) {
    const auto& lists = Lists();
    if (from < 0 || static_cast<std::size_t>(from) >= lists.size()) return false;
    const auto& l = lists[static_cast<std::size_t>(from)];
    return std::find(l.begin(), l.end(), to) != l.end();
}

// The fixed seed gives the same graph at each call. Old lists are cleared first, so repeated runs
// of the benchmark don't pile them up.
void SetGraph() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> count(500, 2000);
    Nodes::NodeData data;
    std::vector<std::int32_t> all(kNodes);
    for (int i = 0; i < kNodes; ++i) all[static_cast<std::size_t>(i)] = i;
    Lists().clear();
    for (int i = 0; i < kNodes; ++i) {
        // Lays the nodes on a grid 50 wide with 4 units between neighbours: node 123 is column 23,
        // row 2, so it stands at x 92, z 8.
        data.PosInfos.push_back({static_cast<float>(i % 50) * 4, 0, static_cast<float>(i / 50) * 4});
        // Taking the front of a shuffled array yields distinct nodes in random order. Each node
        // draws its own list, so A seeing B doesn't mean that B sees A.
        std::shuffle(all.begin(), all.end(), rng);
        std::vector<std::int32_t> seen(all.begin(), all.begin() + count(rng));
        // The graph takes its data before the list is moved away, so both tests answer from
        // identical lists.
        data.RayCastInfos.Append(seen);
        Lists().push_back(std::move(seen));
    }
    Nodes::PathFidingAlgorithms::SetGraph(data);
}

// One detector with its own units, tables and blackboard. The graph must be set before a scene is
// built, since units are placed at node positions.
struct Scene {
    std::shared_ptr<BrainTable> brains = std::make_shared<BrainTable>(kUnits);
    std::shared_ptr<PartakerTable> partakers = std::make_shared<PartakerTable>(kUnits);
    std::shared_ptr<BlackBoard> global = std::make_shared<BlackBoard>();
    std::unique_ptr<EnemyDetector> detector;

    Scene() {
        // The same seed in each scene puts the units on the same nodes with the same facing, which
        // makes the two detectors' results comparable.
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> node(0, kNodes - 1);
        std::uniform_real_distribution<float> angle(0, 6.2831853f);
        PlayerPositions positions;
        for (int i = 0; i < kUnits; ++i) {
            const std::int32_t id = i * 10;
            auto group = std::make_shared<BotControlDataGroup>();
            group->IdData = std::make_shared<fox::shared::protocol::IdIntData>(id);
            group->DeathData = std::make_shared<fox::shared::protocol::DeathData>(false);
            auto* object = fox::engine::GameObject::Create("Unit");
            const std::int32_t n = node(rng);
            const float a = angle(rng);
            // The facing is horizontal: angle 0 looks along z, a quarter turn along x.
            object->transform()->SetPositionAndRotation(
                Nodes::PathFidingAlgorithms::NodePosition(n),
                fox::engine::Quaternion::LookRotation(Vector3{std::sin(a), 0, std::cos(a)}));
            auto p = std::make_shared<PlayerPosition>();
            p->Id = group->IdData;
            p->Node = n;
            // Teams alternate, five against five: ids 0, 20, 40, 60 and 80 on one side, the rest
            // on the other.
            p->Team = i % 2;
            p->Transform = object->transform();
            p->DataGroup = group;
            positions.push_back(p);
            partakers->Set(id, group);
            // The brain has no states, transitions or actions, so it adds no behaviour of its own.
            brains->Set(
                id, std::make_shared<BotBrainController>(std::vector<std::shared_ptr<IBotState>>{},
                                                         std::vector<std::shared_ptr<IBotStateTrasition>>{},
                                                         std::vector<std::shared_ptr<IBotAction>>{},
                                                         std::make_shared<BlackBoard>(), group));
        }
        global->SetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS, std::move(positions));
        detector = std::make_unique<EnemyDetector>(brains, partakers, global, kUnits);
        detector->Initialize();
    }
    // Runs one detection and returns the enemies listed, summed over the units. A unit without a
    // list adds nothing.
    std::size_t Pass() {
        detector->Detect();
        std::size_t seen = 0;
        for (int i = 0; i < kUnits; ++i)
            if (const auto* list = detector->EnemiesOf(i * 10)) seen += list->size();
        return seen;
    }
};

void BM_DetectionPass(benchmark::State& state) {
    fox::engine::Engine::Options options;
    options.clock = std::make_shared<fox::engine::ManualClock>();
    options.consoleToSpdlog = false;
    // Declared before the scenes, so it exists when they create their objects and is destroyed
    // after them.
    fox::engine::Engine engine(options);
    SetGraph();
    Scene ours, baseline;
    baseline.detector->SetVisibilityTest(&FindInLists);
    const std::size_t a = ours.Pass();
    const std::size_t b = baseline.Pass();
    // Compares totals, not which enemies were seen, and stops the program before timing two passes
    // that disagree.
    if (a != b) {
        std::fprintf(stderr, "detection passes differ: %zu against %zu\n", a, b);
        std::abort();
    }
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_pass", [&] { return static_cast<long long>(ours.Pass()); },
        [&] { return static_cast<long long>(baseline.Pass()); });
    Nodes::PathFidingAlgorithms::Reset();
}
BENCHMARK(BM_DetectionPass)->UseManualTime();

}  // namespace
