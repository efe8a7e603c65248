// links: fox_app fox_bench
// A whole match in process on the stepped clock: ten units (the player's own driven as a bot) of team
// deathmatch for 180 s of match time, every peer in this process, frames back to back. The figure
// is the match time over the wall time it took (how many times faster than real time it runs), from
// the match's start to its end; the start-up, the search and the loading are not timed.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/SteppedGame.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/configs/GameModeIds.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;

constexpr int kMatchSeconds = 180;
constexpr double kFrame = 1.0 / 30.0;

void BM_WholeMatch(benchmark::State& state) {
    char pattern[] = "/tmp/foxglove-bench-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    const fs::path folder = pattern;
    app::WriteContentWithMatchLength(folder / "content", kMatchSeconds);
    double matchSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        fs::remove_all(folder / "data");
        fs::create_directories(folder / "data");
        bool started = false, ended = false;
        app::SteppedGame::Options options;
        options.content = (folder / "content").string();
        options.data = (folder / "data").string();
        options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
        options.print = [&](bool, const std::string& line) {
            started |= line.rfind("match started: ", 0) == 0;
            ended |= line.rfind("match ended: ", 0) == 0;
        };
        app::SteppedGame run(options);
        for (int i = 0; i < 30 * 300 && !started; ++i) run.Frame(kFrame);
        if (!started) {
            state.SkipWithError("the match did not start");
            break;
        }
        const double from = run.clock().MonotonicSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 30 * (kMatchSeconds + 60) && !ended; ++i) run.Frame(kFrame);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ended) {
            state.SkipWithError("the match did not end");
            break;
        }
        state.SetIterationTime(wall);
        matchSeconds += run.clock().MonotonicSeconds() - from;
        wallSeconds += wall;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (wallSeconds > 0) {
        state.counters["match_s"] = matchSeconds / static_cast<double>(state.iterations());
        state.counters["times_real_time"] = matchSeconds / wallSeconds;
    }
}
BENCHMARK(BM_WholeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
