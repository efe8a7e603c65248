// links: fox_app fox_bench
// The room server's capacity. BM_RoomCapacity/K: K matches of ten units (each one client whose unit
// and nine bots it drives as the master) in one in-process room server on the stepped clock, the
// clients searching one after another so that each gets a match of its own; the server's own time (what the
// clients send, its ticks: the match hosts' work) over 60 s of match time gives the host CPU per match-second
// and so the matches one core serves at real time. The process's resident memory growth from before the
// searches to the K running matches, per match, counts each match's client as well. BM_IdleRoomServer: an
// ENet room server with no room serviced on its own thread for 2 s of wall time, its CPU as a share of one
// core.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/SteppedGame.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "peers/room/EnetRoomHost.h"
#include "peers/room/InProcessRoomNetwork.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;

constexpr double kFrame = 1.0 / 30.0;
constexpr int kMeasuredMatchSeconds = 60;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_RoomCapacity(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    char pattern[] = "/tmp/foxglove-bench-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    const fs::path folder = pattern;
    // Longer than the measure, so that no match ends inside it.
    app::WriteContentWithMatchLength(folder / "content", 3600);
    for (auto _ : state) {
        fs::remove_all(folder / "data");
        fs::create_directories(folder / "data");
        int started = 0;
        app::SteppedGame::Options options;
        options.content = (folder / "content").string();
        options.data = (folder / "data").string();
        options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
        options.clients = matches;
        // Bots fill a search at once, and each client searches once the one before it is in its
        // battle: each gets a match of its own.
        options.botFillMs = 0;
        options.staggerSearches = true;
        options.print = [&](bool, const std::string& line) {
            if (line.rfind("match started: ", 0) == 0) ++started;
        };
        const double before = ResidentMegabytes();
        app::SteppedGame run(options);
        for (int i = 0; i < 30 * 300 && started < matches; ++i) run.Frame(kFrame);
        if (started < matches || static_cast<int>(run.network().Server().RoomCount()) < matches) {
            state.SkipWithError("the matches did not all start in rooms of their own");
            break;
        }
        for (int i = 0; i < 30 * 5; ++i) run.Frame(kFrame);
        run.network().MeasureServerTime(true);
        const double from = run.clock().MonotonicSeconds();
        for (int i = 0; i < 30 * kMeasuredMatchSeconds; ++i) run.Frame(kFrame);
        const double matchSeconds = (run.clock().MonotonicSeconds() - from) * matches;
        const double host = run.network().ServerSeconds();
        state.SetIterationTime(host);
        state.counters["host_ms_per_match_s"] = host * 1000.0 / matchSeconds;
        state.counters["matches_per_core"] = matchSeconds / host;
        state.counters["rss_mb_per_match"] = (ResidentMegabytes() - before) / matches;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_RoomCapacity)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_IdleRoomServer(benchmark::State& state) {
    std::string error;
    auto host = peers::room::EnetRoomHost::Start(0, {}, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    host->RunInBackground();
    for (auto _ : state) {
        const double cpu0 = ProcessCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = ProcessCpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
    host->Stop();
}
BENCHMARK(BM_IdleRoomServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
