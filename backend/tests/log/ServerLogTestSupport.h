/*
 * Builds a simulated run of the application for the server log tests. DataFolder owns the files on
 * disk, and ServerLogRun sets up an engine, clock, console and container on top of it. Several
 * runs can follow one another on one folder, so what one stores the next can read. The container
 * holder, the log sink and the game name are shared by the whole process, so two runs must not
 * exist at the same time.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/config/Config.h"
#include "backend/log/ServerLog.h"
#include "backend/log/ServerLogSink.h"
#include "backend/utils/IPlayerIdProvider.h"
#include "backend/utils/ITimeProvider.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/logging/EngineLogBridge.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "runtime/Guid.h"

namespace fox::backend::testing {

// Stands still until a test assigns `now`; stepping the engine's manual clock does not move it.
class TestTime final : public rt::Object, public ITimeProvider {
    FOX_INLINE_CLASS(TestTime, "Tests.ServerLog.TestTime", rt::Object, ITimeProvider)
public:
    rt::DateTime now = rt::DateTime(2024, 5, 6, 7, 8, 9, rt::DateTimeKind::Utc);
    rt::DateTime Now() override { return now; }
};

class TestPlayer final : public rt::Object, public IPlayerIdProvider {
    FOX_INLINE_CLASS(TestPlayer, "Tests.ServerLog.TestPlayer", rt::Object, IPlayerIdProvider)
public:
    rt::Guid id = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    rt::Guid PlayerId() override { return id; }
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class DataFolder {
public:
    DataFolder() {
        // mkdtemp replaces the six trailing X characters in place, so the pattern needs a writable
        // buffer and afterwards holds the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "fox-serverlog-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~DataFolder() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would both remove the same folder.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string logFile() const { return path_ + "/serverLog.bin"; }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // run starts.
    void Write(const std::string& text) const { std::ofstream(logFile(), std::ios::binary) << text; }

private:
    std::string path_;
};

// One run of the application: an engine on a manual clock with its data in `folder`, a captured
// console and a fresh global container holding what the server log asks for.
class ServerLogRun {
public:
    // Each flag can withhold or change one part. With `config` false, `enabled`, `collectErrors`
    // and `server` have no effect.
    struct Setup {
        bool config = true;
        bool enabled = true;
        bool collectErrors = false;
        bool time = true;
        bool player = true;
        bool editor = false;
        std::string server = "http://127.0.0.1:9/log/";
        std::string gameName = "Foxglove";
    };

    ServerLogRun(const DataFolder& folder, Setup setup) {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        options.persistentDataPath = folder.path();
        engine = std::make_unique<engine::Engine>(options);
        engine->console().AddSink(console);
        bridge = std::make_unique<core::ScopedEngineLog>(*engine);
        engine->application().SetIsEditor(setup.editor);
        step = std::make_unique<engine::ManualStepper>(*engine, *clock);

        container = std::make_shared<core::Container>();
        // Tests leave parts out on purpose; a failed lookup must not end the run before the log
        // can report what it misses.
        container->IgnoreResolveErrors = true;
        core::ContainerHolder::SetContainer(container);
        if (setup.config) {
            config = engine::ScriptableObject::CreateInstance<Config>();
            config->LogServerEnabled = setup.enabled;
            config->LogCollectEngineErrors = setup.collectErrors;
            config->LogServer = setup.server;
            container->RegisterInstance<Config>(core::ShareEngineObject(config));
        }
        if (setup.time) container->RegisterInstance<ITimeProvider>(time);
        if (setup.player) container->RegisterInstance<IPlayerIdProvider>(player);
        ServerLog::GameName = setup.gameName;
    }
    // The sink goes first, so no message reaches a client that is being destroyed. The stepper and
    // the bridge were built on the engine and go before it. An empty container and the undefined
    // name then leave nothing of this run to the next.
    ~ServerLogRun() {
        ServerLogSink::Set(nullptr);
        step.reset();
        bridge.reset();
        engine.reset();
        core::ContainerHolder::SetContainer(std::make_shared<core::Container>());
        ServerLog::GameName = std::string(ServerLog::kUndefinedGameName);
    }
    ServerLogRun(const ServerLogRun&) = delete;
    ServerLogRun& operator=(const ServerLogRun&) = delete;

    // Looked up anew on each call; null until a ServerLog object exists in the engine.
    ServerLog* log() const { return engine::Object::FindObjectOfType<ServerLog>(); }

    // These four are created before the constructor's body runs, which already uses them.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::CaptureLogSink> console = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<TestTime> time = std::make_shared<TestTime>();
    std::shared_ptr<TestPlayer> player = std::make_shared<TestPlayer>();
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<core::ScopedEngineLog> bridge;
    std::unique_ptr<engine::ManualStepper> step;
    std::shared_ptr<core::Container> container;
    Config* config = nullptr;
};

}  // namespace fox::backend::testing
