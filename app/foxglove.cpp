// The headless client: the start scene's initializer runs the start-up lists against the back-end
// and the log server (embedded peers on loopback unless addresses are given), then the client runs
// on the engine's real-time loop until --seconds or a signal.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "backend/commands/CommandProcessor.h"
#include "backend/config/Config.h"
#include "backend/log/ServerLogSink.h"
#include "backend/login/LoginService.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/IStorage.h"
#include "backend/save/StorageInitializer.h"
#include "backend/startup/StartupBindings.h"
#include "backend/startup/StartupProgress.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/logging/EngineLogBridge.h"
#include "core/scenes/ClientScenes.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/InitializationParameters.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/SystemClock.h"
#include "menu/startup/MenuStartupEntries.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"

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
    void Write(core::LogType type, std::string_view tag, std::string_view message, const rt::Object*) override {
        if (type == core::LogType::Log) return;
        std::fprintf(stderr, "[peer] %.*s%s%.*s\n", static_cast<int>(tag.size()), tag.data(), tag.empty() ? "" : ": ",
                     static_cast<int>(message.size()), message.data());
    }
};

// Runs frames in real time at about `fps` while `keep` holds; `each` after every frame.
void RunFrames(engine::Engine& engine, int fps, const std::function<bool()>& keep,
               const std::function<void()>& each = {}) {
    const auto frame = std::chrono::duration<double>(1.0 / fps);
    while (keep() && !engine.quitRequested()) {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        if (each) each();
        const auto left = frame - (std::chrono::steady_clock::now() - start);
        if (left.count() > 0) std::this_thread::sleep_for(left);
    }
}

// Commands still buffered or in the local log; the processor sends them once its batch is due.
bool HasPendingCommands(backend::SharedLogicClient::CommandProcessor* processor) {
    if (!processor) return false;
    if (!processor->RAMBuffer().commandsList->empty()) return true;
    auto storage = core::ContainerHolder::Container()->Resolve<backend::SaveSystem::IStorage>();
    return storage && storage->IsHaveAnyCommands();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"foxglove: the headless game client"};
    bool version = false;
    double seconds = 0;
    std::string backendUrl;
    std::string logServerUrl;
    std::string content = FOX_CONTENT_DIR;
    std::string data;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_option("--seconds", seconds, "Run this long, then exit (0: until a signal)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--backend", backendUrl,
                   "The back-end's API address (default: an embedded back-end peer)");
    app.add_option("--log-server", logServerUrl,
                   "The log server's address (default: an embedded log server peer)");
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    app.add_option("--data", data, "The persistent data folder (default: the environment's)");
    CLI11_PARSE(app, argc, argv);

    std::printf("foxglove %s\n", FOX_VERSION);
    if (version) return 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The embedded peers, when no address is given; the back-end peer keeps its profiles in memory.
    core::ConsoleLog::SetSink(std::make_shared<PeerLogSink>());
    std::unique_ptr<peers::BackendPeer> backendPeer;
    std::unique_ptr<peers::LogServerPeer> logPeer;
    try {
        if (backendUrl.empty()) {
            peers::BackendPeer::Options options = peers::BackendPeer::ContentOptions(content);
            options.receivedCount = 0;  // a record of requests is for tests
            backendPeer = std::make_unique<peers::BackendPeer>(options);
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
        auto progress = std::make_shared<backend::startup::StartupProgress>(PrintProgress);
        engine.console().AddSink(progress);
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

        backend::startup::BindStartupEntries();
        for (auto& [name, factory] : menu::startup::Entries()) core::InitializationParameters::Bind(name, factory);
        core::ClientScenes::Register(engine.scenes(), [](engine::Scene) {
            engine::GameObject* go = engine::GameObject::Create("ApplicationInitializer");
            go->SetActive(false);
            go->AddComponent<core::ApplicationInitializer>();
            go->SetActive(true);
        });
        engine::SceneManager::LoadScene("Loading");

        const auto started = std::chrono::steady_clock::now();
        auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        RunFrames(
            engine, 60,
            [&] { return !g_stop && !progress->failure() && (seconds <= 0 || elapsed() < seconds); },
            [&] { progress->Update(); });

        if (progress->failure()) {
            std::fprintf(stderr, "foxglove: start-up failed: %s\n", progress->failure()->c_str());
            exitCode = 1;
        } else if (!progress->complete()) {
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
                RunFrames(engine, 60,
                          [&] { return HasPendingCommands(processor.get()) && elapsed() < until; });
                if (HasPendingCommands(processor.get()))
                    std::printf("[warn] commands left unsent in the local log\n");
            }
            std::printf("[info] stopped after %.1f s%s\n", elapsed(),
                        progress->lastLoaded().empty() ? "" : ", in the last scene loaded");
        }
        core::InitializerBase::ResetStartUp();
        // The login service holds the container that holds it.
        core::ContainerHolder::Container()->Unregister<backend::Login::LoginService>();
        engine.Shutdown();
        backend::ServerLogSink::Set(nullptr);
        backend::SaveSystem::StorageInitializer::ReleaseStorage();
        core::ContainerHolder::SetContainer(nullptr);
    }
    if (logPeer) logPeer->Stop();
    if (backendPeer) backendPeer->Stop();
    return exitCode;
}
