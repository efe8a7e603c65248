// links: fox_app fox_bench
// One client frame of a headless team-deathmatch match of ten units (the player's own driven as a
// bot) on the stepped clock, against one frame of an engine with an empty scene, in the same run:
// median and 99th-percentile frame times and the heap allocations of a steady frame, timed back to
// back (hot) and as the real-time loop runs them (a sleep between frames, cold caches), each printed
// with its target (a median of 0.25 ms hot and 0.5 ms in real time, no allocation). The peers' work
// between frames (the match host's tick, the back-end's answers) is not the client's and is not timed;
// in process the host still reads what the client sends at once, inside the client's frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/SteppedGame.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "peers/room/InProcessRoomNetwork.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 30.0;

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

// The figure against its target, on a line of its own before the benchmark's row.
void PrintTargetLine(const char* what, double value, const char* unit, double most) {
    std::printf("  %-64s %8.3f%s (target <= %g: %s)\n", what, value, unit, most,
                value <= most ? "met" : "NOT met");
    std::fflush(stdout);
}

// One timed `frame` per iteration, after an untimed `between`: the median and 99th-percentile
// frame times (ms) and the heap allocations per frame, each printed against its target (`medianMs`,
// none per frame). Returns the median.
template <class Between, class Frame>
double TimeFrames(benchmark::State& state, const char* what, double medianMs, Between between, Frame frame) {
    std::vector<double> times;
    long long allocations = 0;
    for (auto _ : state) {
        between();
        const long long before = bench::Allocations();
        const auto t0 = Clock::now();
        frame();
        const auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
    }
    const double median = Percentile(times, 0.5);
    const double perFrame =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::size_t>(times.size(), 1));
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["allocs_per_frame"] = perFrame;
    if (medianMs > 0) {
        PrintTargetLine((std::string(what) + ", median").c_str(), median, " ms", medianMs);
        PrintTargetLine((std::string(what) + ", heap allocations a frame").c_str(), perFrame, "", 0);
    }
    return median;
}

// The empty frame's median, for the match frame's ratio; the empty frame runs first.
double g_emptyMedian = 0;

void BM_EmptySceneFrame(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Options options;
    options.clock = clock;
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    engine::ManualStepper step(engine, *clock);
    step.StepFrames(10, kFrame);
    g_emptyMedian = TimeFrames(
        state, "empty scene frame", 0, [] {}, [&] { step.Step(kFrame); });
}
BENCHMARK(BM_EmptySceneFrame)->UseManualTime()->Iterations(3000);

class MatchInProgress {
public:
    MatchInProgress() {
        char pattern[] = "/tmp/foxglove-bench-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        app::WriteContentWithMatchLength(folder_ / "content", 3600);
        fs::create_directories(folder_ / "data");
        app::SteppedGame::Options options;
        options.content = (folder_ / "content").string();
        options.data = (folder_ / "data").string();
        options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
        options.print = [this](bool, const std::string& line) {
            if (line.rfind("match started: ", 0) == 0) started_ = true;
        };
        run_ = std::make_unique<app::SteppedGame>(options);
        for (int i = 0; i < 30 * 300 && !started_; ++i) run_->Frame(kFrame);
        if (!started_) throw std::runtime_error("the match did not start");
        // Past the spawns and the first moves, to a steady frame.
        for (int i = 0; i < 30 * 10; ++i) run_->Frame(kFrame);
        // In process the client's service would run the match host's tick inside the client's frame.
        run_->network().SetServerTickedByClients(false);
    }
    ~MatchInProgress() {
        run_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // The work between two client frames: the harness and the peers.
    void Between() {
        run_->game().Update(run_->clock().MonotonicSeconds(), 0);
        run_->network().Tick();
    }
    void ClientFrame() { run_->stepper().Step(kFrame); }

private:
    fs::path folder_;
    bool started_ = false;
    std::unique_ptr<app::SteppedGame> run_;
};

void BM_TenUnitMatchFrame(benchmark::State& state) {
    MatchInProgress match;
    const double median = TimeFrames(
        state, "ten-unit match frame, back to back", 0.25, [&] { match.Between(); },
        [&] { match.ClientFrame(); });
    if (g_emptyMedian > 0) state.counters["ratio_to_empty"] = median / g_emptyMedian;
}
BENCHMARK(BM_TenUnitMatchFrame)->UseManualTime()->Iterations(3000);

// The same frame as the real-time client runs it: 15 ms of sleep before each, so that the frame
// meets the caches and the branch predictors as other work left them.
void BM_TenUnitMatchFrameRealTime(benchmark::State& state) {
    MatchInProgress match;
    TimeFrames(
        state, "ten-unit match frame, 15 ms sleep before each", 0.5,
        [&] {
            match.Between();
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        },
        [&] { match.ClientFrame(); });
}
BENCHMARK(BM_TenUnitMatchFrameRealTime)->UseManualTime()->Iterations(600);

}  // namespace
