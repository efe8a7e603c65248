// links: fox_peers fox_content fox_menu fox_match_network fox_backend fox_core
// The headless client's start-up as foxglove runs it, from the start of its embedded back-end and
// log server peers to the menu, on the real-time frame loop:
// - a first start (an empty data folder) and a later one (the folder an earlier start left);
// - each on a quiet disk and on a busy one (a thread writing and flushing a file in the data folder
//   all along);
// - against one parse of the content's definitions in the same run (the baseline), as the counter
//   over_parse; the counter missed counts the starts that did not reach the menu within a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/config/Config.h"
#include "backend/definitions/DefinitionsContainer.h"
#include "backend/startup/ClientSession.h"
#include "content/prefabs/MenuPrefabs.h"
#include "core/di/Container.h"
#include "core/logging/ConsoleLog.h"
#include "core/logging/EngineLogBridge.h"
#include "core/startup/InitializerBase.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/time/RealTimeRunner.h"
#include "engine/time/SystemClock.h"
#include "match-network/startup/MatchNetworkStartupEntries.h"
#include "menu/startup/MenuStartupEntries.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;
using Clock = std::chrono::steady_clock;

const fs::path kContent = fs::path(FOX_SOURCE_DIR) / "content";
constexpr double kMenuWithin = 1.0;  // seconds
constexpr double kGiveUpAfter = 10.0;
constexpr int kStarts = 30;

double g_parseSeconds = 0;

// A new folder for a client's persistent data; the caller removes it.
fs::path NewDataFolder() {
    std::string pattern = (fs::temp_directory_path() / "bench-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Another program's writes on the same disk: 1 MiB at a time over a 64 MiB file, each flushed.
class BusyDisk {
public:
    explicit BusyDisk(const fs::path& folder) {
        fd_ = ::open((folder / "busy.bin").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) throw std::runtime_error("cannot open the busy file");
        thread_ = std::thread([this] {
            const std::vector<char> chunk(1 << 20, 'b');
            for (off_t at = 0; !stop_; at = (at + static_cast<off_t>(chunk.size())) % (64 << 20)) {
                if (::pwrite(fd_, chunk.data(), chunk.size(), at) < 0) break;
                ::fdatasync(fd_);
            }
        });
    }
    ~BusyDisk() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

private:
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Whether the console has said that the menu scene is loaded.
class MenuWatch : public core::ILogSink {
public:
    void Write(core::LogType, std::string_view, std::string_view message, const rt::Object*) override {
        if (message.find("scene Menu successfully loaded") != std::string_view::npos) reached = true;
    }
    bool reached = false;
};

class Quiet : public core::ILogSink {
public:
    void Write(core::LogType, std::string_view, std::string_view, const rt::Object*) override {}
};

// One start as foxglove makes it on `data`: seconds until the menu (kGiveUpAfter when it was not
// reached). What is torn down after the menu is not timed.
double StartToMenu(const fs::path& data) {
    core::ConsoleLog::SetSink(std::make_shared<Quiet>());
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    peers::BackendPeer::Options backendOptions = peers::BackendPeer::ContentOptions(kContent);
    backendOptions.receivedCount = 0;
    peers::BackendPeer peer(backendOptions);
    backend::DefinitionsContainer::UseParsed(backendOptions.definitionsDir,
                                             peer.profiles().Definitions().Rules().get());
    peer.Start();
    peers::LogServerPeer::Options logOptions;
    logOptions.keptPosts = 0;
    peers::LogServerPeer logs(logOptions);
    logs.Start();

    double seconds = kGiveUpAfter;
    {
        engine::Engine::Options options;
        options.clock = std::make_shared<engine::SystemClock>();
        options.contentRoot = kContent.string();
        options.consoleToSpdlog = false;
        options.persistentDataPath = data.string();
        engine::Engine engine(options);
        auto menu = std::make_shared<MenuWatch>();
        engine.console().AddSink(menu);
        core::ScopedEngineLog bridge(engine);
        auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath);
        if (!config) throw std::runtime_error("no client configuration in the content");
        config->DynamicURL = peer.baseUrl();
        config->LogServer = logs.baseUrl();
        config->LogServerEnabled = true;

        // The menu's start-up loads its canvas, and its client data stands on the match-network
        // layer's items service.
        content::RegisterMenuPrefabs(engine.resources());
        auto entries = menu::startup::Entries();
        for (auto& entry : matchnet::startup::Entries()) entries.push_back(std::move(entry));
        backend::startup::ClientSession session(engine, std::move(entries),
                                                std::make_shared<core::Container>());
        const core::StartUpOutcome& outcome = core::InitializerBase::Outcome();
        engine::RealTimeRunner runner(engine);
        runner.RunWhile([&] { return !menu->reached && !outcome.IsFailed() && elapsed() < kGiveUpAfter; });
        if (menu->reached) seconds = elapsed();
    }
    backend::DefinitionsContainer::UseParsed({}, nullptr);
    logs.Stop();
    peer.Stop();
    core::ConsoleLog::SetSink(nullptr);
    return seconds;
}

struct Run {
    std::vector<double> seconds;
    void Report(benchmark::State& state) const {
        const auto missed =
            std::count_if(seconds.begin(), seconds.end(), [](double s) { return s > kMenuWithin; });
        double sum = 0;
        for (double s : seconds) sum += s;
        const double mean = seconds.empty() ? 0 : sum / static_cast<double>(seconds.size());
        state.counters["mean_ms"] = mean * 1e3;
        state.counters["max_ms"] =
            seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()) * 1e3;
        state.counters["missed"] = static_cast<double>(missed);
        if (g_parseSeconds > 0) state.counters["over_parse"] = mean / g_parseSeconds;
    }
};

void BM_DefinitionsParse(benchmark::State& state) {
    core::ConsoleLog::SetSink(std::make_shared<Quiet>());
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        shared::Definitions definitions;
        const auto result = shared::DefinitionsLoader::LoadFolder(definitions, kContent / "definitions");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!result.Loaded) state.SkipWithError("the content's definitions do not load");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    g_parseSeconds = total / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = g_parseSeconds * 1e3;
    core::ConsoleLog::SetSink(nullptr);
}

void BM_FirstStart(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        const fs::path data = NewDataFolder();
        std::unique_ptr<BusyDisk> busy;
        if (state.range(0) != 0) busy = std::make_unique<BusyDisk>(data);
        const double seconds = StartToMenu(data);
        busy.reset();
        fs::remove_all(data);
        state.SetIterationTime(seconds);
        run.seconds.push_back(seconds);
    }
    run.Report(state);
}

void BM_LaterStart(benchmark::State& state) {
    const fs::path data = NewDataFolder();
    StartToMenu(data);  // the first start, which leaves the player's data
    std::unique_ptr<BusyDisk> busy;
    if (state.range(0) != 0) busy = std::make_unique<BusyDisk>(data);
    Run run;
    for (auto _ : state) {
        const double seconds = StartToMenu(data);
        state.SetIterationTime(seconds);
        run.seconds.push_back(seconds);
    }
    busy.reset();
    fs::remove_all(data);
    run.Report(state);
}

BENCHMARK(BM_DefinitionsParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// Argument: 1 for a busy disk.
void Starts(benchmark::internal::Benchmark* b) {
    b->ArgName("busy")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kStarts);
}
BENCHMARK(BM_FirstStart)->Apply(Starts);
BENCHMARK(BM_LaterStart)->Apply(Starts);

}  // namespace
