// The headless client: the start scene's initializer runs the start-up lists against the back-end
// and the log server (embedded peers on loopback unless addresses are given), then the client runs
// on the engine's real-time loop until --seconds or a signal.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/commands/CommandProcessor.h"
#include "backend/config/Config.h"
#include "backend/definitions/DefinitionsContainer.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/IStorage.h"
#include "backend/startup/ClientSession.h"
#include "backend/startup/StartupProgress.h"
#include "battle/match-flow/end/HeadlessMatchReport.h"
#include "battle/match-flow/end/HeadlessPlayer.h"
#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "battle/startup/BattleStartupEntries.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/prefabs/MatchMakingPrefabs.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/logging/EngineLogBridge.h"
#include "core/scenes/ClientScenes.h"
#include "core/scenes/MatchmakingSceneLoadingParameters.h"
#include "core/scenes/SceneManagerService.h"
#include "core/startup/InitializerBase.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/ui/ScreenTemplates.h"
#include "engine/core/Engine.h"
#include "engine/log/ILogSink.h"
#include "engine/resources/Resources.h"
#include "engine/time/RealTimeRunner.h"
#include "engine/time/SystemClock.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/startup/MatchNetworkStartupEntries.h"
#include "menu/startup/MenuStartupEntries.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "peers/matchmaker/MatchmakerServer.h"
#include "peers/room/EnetRoomHost.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "ui/startup/UiStartupEntries.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;

std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

void PrintProgress(bool error, const std::string& text) {
    std::printf("[%s] %s\n", error ? "error" : "info", text.c_str());
    std::fflush(stdout);
}

// Before the engine's console takes over, the embedded peers' plain lines (a line per definitions
// page) would bury the progress log; their warnings and errors still reach standard error.
class PeerLogSink : public core::ILogSink {
public:
    void Write(core::LogType type, std::string_view tag, std::string_view message,
               const rt::Object*) override {
        if (type == core::LogType::Log) return;
        std::fprintf(stderr, "[peer] %.*s%s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     tag.empty() ? "" : ": ", static_cast<int>(message.size()), message.data());
    }
};

// Commands still buffered or in the local log; the processor sends them once its batch is due.
bool HasPendingCommands(backend::SharedLogicClient::CommandProcessor* processor) {
    if (!processor) return false;
    if (!processor->RAMBuffer().commandsList->empty()) return true;
    auto storage = core::ContainerHolder::Container()->Resolve<backend::SaveSystem::IStorage>();
    return storage && storage->IsHaveAnyCommands();
}

// With --play, the matchmaking steps the progress log leaves out.
class PlayProgressSink : public engine::ILogSink {
public:
    void Write(engine::LogType type, std::string_view, std::string_view message, const rt::Object*) override {
        static constexpr std::string_view kSteps[] = {
            "Match viewData received", "MM: on room created", "Joined photon room", "Cant find item def",
            "Battle pre-warm",         "Matchmaking screen",  "All is loaded"};
        for (auto step : kSteps)
            if (message.find(step) != std::string_view::npos) {
                std::string plain;
                for (std::size_t i = 0; i < message.size(); ++i) {
                    if (message[i] == '<') {
                        const auto end = message.find('>', i);
                        if (end != std::string_view::npos) {
                            i = end;
                            continue;
                        }
                    }
                    plain += message[i];
                }
                PrintProgress(type == engine::LogType::Error, plain);
                return;
            }
    }
};

// HOST:PORT of an option, or an error naming the option.
std::pair<std::string, int> HostAndPort(const std::string& text, const char* option) {
    const auto colon = text.rfind(':');
    const int port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
    if (colon == 0 || port <= 0 || port > 65535)
        throw std::runtime_error(std::string(option) + " wants HOST:PORT");
    return {text.substr(0, colon), port};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"foxglove: the headless game client"};
    bool version = false;
    double seconds = 0;
    std::string backendUrl;
    std::string logServerUrl;
    std::string room;
    std::string content = FOX_CONTENT_DIR;
    std::string data;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_option("--seconds", seconds, "Run this long, then exit (0: until a signal)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--backend", backendUrl,
                   "The back-end's API address (default: an embedded back-end peer)");
    app.add_option("--log-server", logServerUrl,
                   "The log server's address (default: an embedded log server peer)");
    app.add_option("--room", room, "The room server as HOST:PORT (default: an embedded room server)");
    std::string matchmaker;
    app.add_option("--matchmaker", matchmaker,
                   "The matchmaker as HOST:PORT (default: an embedded matchmaker)");
    bool play = false;
    app.add_flag("--play", play,
                 "Once the menu is loaded, search for a match as the battle button does, play it to its "
                 "end and search again");
    int matches = 0;
    app.add_option("--matches", matches, "Play this many matches (as --play), then exit")
        ->check(CLI::PositiveNumber);
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    app.add_option("--data", data, "The persistent data folder (default: the environment's)");
    CLI11_PARSE(app, argc, argv);
    if (matches > 0) play = true;

    std::printf("foxglove %s\n", FOX_VERSION);
    if (version) return 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The embedded peers, when no address is given; the back-end peer keeps its profiles in memory.
    core::ConsoleLog::SetSink(std::make_shared<PeerLogSink>());
    std::unique_ptr<peers::BackendPeer> backendPeer;
    std::unique_ptr<peers::LogServerPeer> logPeer;
    std::unique_ptr<peers::room::EnetRoomHost> roomHost;
    std::unique_ptr<peers::matchmaker::MatchmakerServer> matchmakerPeer;
    try {
        if (backendUrl.empty()) {
            peers::BackendPeer::Options options = peers::BackendPeer::ContentOptions(content);
            options.receivedCount = 0;  // a record of requests is for tests
            backendPeer = std::make_unique<peers::BackendPeer>(options);
            // The client reads the same definitions: it copies the peer's rather than parse them again.
            backend::DefinitionsContainer::UseParsed(options.definitionsDir,
                                                     backendPeer->profiles().Definitions().Rules().get());
            backendPeer->Start();
            backendUrl = backendPeer->baseUrl();
            std::printf("[info] embedded back-end peer on %s\n", backendUrl.c_str());
        }
        if (logServerUrl.empty()) {
            peers::LogServerPeer::Options options;
            options.keptPosts = 0;
            logPeer = std::make_unique<peers::LogServerPeer>(options);
            logPeer->Start();
            logServerUrl = logPeer->baseUrl();
            std::printf("[info] embedded log server peer on %s\n", logServerUrl.c_str());
        }
        if (room.empty()) {
            std::string error;
            roomHost = peers::room::EnetRoomHost::Start(0, {}, error);
            if (!roomHost) throw std::runtime_error("room server: " + error);
            roomHost->WithServer([&content](peers::room::RoomServer& server) {
                peers::matchhost::RegisterMatchHost(server, content);
                return 0;
            });
            roomHost->RunInBackground();
            room = "127.0.0.1:" + std::to_string(roomHost->Port());
            std::printf("[info] embedded room server on %s\n", room.c_str());
        }
        const auto [roomHostName, roomPort] = HostAndPort(room, "--room");
        matchnet::PhotonConnectionSettings::SetLocalServer(roomHostName, roomPort);
        if (matchmaker.empty()) {
            std::string error;
            matchmakerPeer = peers::matchmaker::MatchmakerServer::Start(0, {}, error);
            if (!matchmakerPeer) throw std::runtime_error("matchmaker: " + error);
            matchmaker = "127.0.0.1:" + std::to_string(matchmakerPeer->Port());
            std::printf("[info] embedded matchmaker on %s\n", matchmaker.c_str());
        }
        const auto [matchmakerHost, matchmakerPort] = HostAndPort(matchmaker, "--matchmaker");
        core::MatchmakerConnectionSettings::SetLocalServer(matchmakerHost, matchmakerPort);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove: cannot start the embedded peers: %s\n", e.what());
        return 2;
    }

    int exitCode = 0;
    {
        engine::Engine::Options options;
        options.clock = std::make_shared<engine::SystemClock>();
        options.contentRoot = content;
        options.consoleToSpdlog = false;
        options.persistentDataPath = data;
        engine::Engine engine(options);
        engine.application().SetVersion(FOX_VERSION);
        content::RegisterBattlePrefabs(engine.resources());
        content::RegisterMatchMakingPrefabs(engine.resources());
        core::RegisterScreenTemplates(engine.resources());
        auto progress = std::make_shared<backend::startup::StartupProgress>(PrintProgress);
        engine.console().AddSink(progress);
        if (play) engine.console().AddSink(std::make_shared<PlayProgressSink>());
        core::ScopedEngineLog bridge(engine);

        // The configuration asset names the peers; the start-up loads this same object.
        if (auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath)) {
            config->DynamicURL = backendUrl;
            config->LogServer = logServerUrl;
            config->LogServerEnabled = true;
        } else {
            std::fprintf(stderr, "foxglove: no client configuration in %s\n", content.c_str());
            return 2;
        }

        // Its end puts back what the start-up left in the process, before the peers stop.
        auto entries = menu::startup::Entries();
        for (auto& entry : matchnet::startup::Entries()) entries.push_back(std::move(entry));
        for (auto& entry : ui::startup::Entries()) entries.push_back(std::move(entry));
        for (auto& entry : battle::startup::Entries()) entries.push_back(std::move(entry));
        // After the search the battle loads the map the match data names.
        core::MatchmakingSceneLoadingParameters::SetMatchMapSource([]() -> std::optional<core::SceneType> {
            auto data = core::ContainerHolder::Container()->Resolve<match::MatchData>();
            if (!data) return std::nullopt;
            return static_cast<core::SceneType>(data->GameMapIndex);
        });
        // A battle map's scene holds what its layout in the content describes.
        core::ClientScenes::SetMapBuilder([maps = content + "/maps"](engine::Scene, const std::string& name) {
            battle::MapSceneBuilder::BuildFromContent(maps, name);
        });
        backend::startup::ClientSession session(engine, entries);
        const core::StartUpOutcome& outcome = core::InitializerBase::Outcome();

        const auto started = std::chrono::steady_clock::now();
        auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        engine::RealTimeRunner runner(engine);
        battle::HeadlessPlayer player;
        battle::HeadlessMatchReport report([](const std::string& line) { PrintProgress(false, line); });
        auto inMenu = [] {
            auto scenes = core::ContainerHolder::Container()->Resolve<core::SceneManagerService>();
            return scenes && scenes->CurrentSceneType() == core::SceneType::Menu && !scenes->IsLoading();
        };
        bool playedAll = false;
        runner.RunWhile([&] {
            progress->Update();
            if (play && outcome.IsComplete()) {
                report.Update(elapsed(), runner.lastFrameSeconds());
                playedAll = matches > 0 && report.MatchesEnded() >= matches && inMenu();
                // The menu's battle button once the menu is in, and Next on the end screens.
                if (!playedAll) player.Update(elapsed());
            }
            return !g_stop && !playedAll && !outcome.IsFailed() && (seconds <= 0 || elapsed() < seconds);
        });

        if (outcome.IsFailed()) {
            std::fprintf(stderr, "foxglove: start-up failed: %s\n", outcome.error.c_str());
            exitCode = 1;
        } else if (!outcome.IsComplete()) {
            // A back-end that never answers keeps the login waiting; that is no success either.
            const std::string reason = progress->IncompleteReason();
            std::fprintf(stderr, "foxglove: the start-up did not complete within %.1f s%s%s\n", elapsed(),
                         reason.empty() ? "" : ": ", reason.c_str());
            exitCode = 1;
        } else {
            // Send what the player did before leaving, for at most a few seconds.
            auto processor =
                core::ContainerHolder::Container()->Resolve<backend::SharedLogicClient::CommandProcessor>();
            if (HasPendingCommands(processor.get())) {
                std::printf("[info] syncing pending commands\n");
                if (auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath)) {
                    config->CommandsBatchSize = 1;
                    config->CommandsSyncTimeout = 0;
                }
                const double until = elapsed() + 5.0;
                runner.RunWhile([&] { return HasPendingCommands(processor.get()) && elapsed() < until; });
                if (HasPendingCommands(processor.get()))
                    std::printf("[warn] commands left unsent in the local log\n");
            }
            std::printf("[info] stopped after %.1f s%s\n", elapsed(),
                        progress->lastLoaded().empty() ? "" : ", in the last scene loaded");
            if (matches > 0 && !playedAll && !g_stop) {
                std::fprintf(stderr, "foxglove: %d of %d matches played within %.1f s\n",
                             report.MatchesEnded(), matches, elapsed());
                exitCode = 1;
            }
        }
    }
    core::MatchmakingSceneLoadingParameters::SetMatchMapSource(nullptr);
    core::ClientScenes::SetMapBuilder(nullptr);
    if (matchmakerPeer) matchmakerPeer->Stop();
    if (roomHost) roomHost->Stop();
    backend::DefinitionsContainer::UseParsed({}, nullptr);
    if (logPeer) logPeer->Stop();
    if (backendPeer) backendPeer->Stop();
    return exitCode;
}
