#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/commands/CommandProcessor.h"
#include "backend/config/Config.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/IStorage.h"
#include "backend/startup/ClientSession.h"
#include "cmake/TestPaths.h"
#include "content/prefabs/MenuPrefabs.h"
#include "core/di/Container.h"
#include "core/logging/EngineLogBridge.h"
#include "core/startup/InitializerBase.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/resources/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/web/WebRequests.h"
#include "match-network/startup/MatchNetworkStartupEntries.h"
#include "menu/startup/MenuStartupEntries.h"
#include "runtime/Json.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::peers::testing {

namespace fs = std::filesystem;

// A copy of the sample game's content whose client configuration names `backendUrl` and sends
// every command at once; `edit` may change the configuration further.
inline void WriteClientContent(const fs::path& folder, const std::string& backendUrl,
                               const std::function<void(nlohmann::json&)>& edit = {}) {
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", folder, fs::copy_options::recursive);
    const fs::path file = folder / "Prefabs" / "Singleton" / "Config.json";
    nlohmann::json config = nlohmann::json::parse(std::ifstream(file));
    config["DynamicURL"] = backendUrl;
    config["CommandsBatchSize"] = 1;
    config["CommandsSyncTimeout"] = 0.0;
    if (edit) edit(config);
    std::ofstream(file, std::ios::trunc) << config.dump(2);
}

// The client as foxglove runs it, from its start scene with the start-up entries of the back-end,
// menu and match-network layers bound, on a manual clock: the content of `content`, the persistent data
// folder `data`. It owns the process's global container while it lives.
class HeadlessClient {
public:
    // `configure` edits the client configuration as loaded, before the start scene runs.
    HeadlessClient(const fs::path& content, const fs::path& data,
                   const std::function<void(backend::Config&)>& configure = {}) {
        engine::Engine::Options options;
        options.clock = clock_;
        options.consoleToSpdlog = false;
        options.contentRoot = content.string();
        options.persistentDataPath = data.string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->console().AddSink(log_);
        step_ = std::make_unique<engine::ManualStepper>(*engine_, *clock_);
        bridge_ = std::make_unique<core::ScopedEngineLog>(*engine_);
        if (configure) {
            auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath);
            if (!config) throw std::runtime_error("no client configuration in " + content.string());
            configure(*config);
        }
        // The menu's start-up loads its canvas.
        content::RegisterMenuPrefabs(engine_->resources());
        // The menu's client data stands on the items service of the match-network layer.
        auto entries = menu::startup::Entries();
        for (auto& entry : matchnet::startup::Entries()) entries.push_back(std::move(entry));
        session_ =
            std::make_unique<backend::startup::ClientSession>(*engine_, std::move(entries), container_);
    }
    ~HeadlessClient() {
        // Its end shuts the engine down (which closes its kept-alive connections, that a peer would
        // wait for) with the console still bridged.
        session_.reset();
        bridge_.reset();
        step_.reset();
        engine_.reset();
    }
    HeadlessClient(const HeadlessClient&) = delete;
    HeadlessClient& operator=(const HeadlessClient&) = delete;

    // One frame, after waiting up to `waitMs` for the transfers' sockets.
    void Frame(int waitMs = 10) {
        engine_->webRequests().Wait(waitMs);
        step_->Step(1.0 / 30.0);
    }
    // Frames until `done` holds; `each` after every frame.
    bool Pump(const std::function<bool()>& done, int frames = 3000, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
            if (each) each();
        }
        return done();
    }
    bool Started() const { return Outcome().IsComplete(); }
    bool InMenu() const { return log_->Contains("scene Menu successfully loaded"); }

    const core::StartUpOutcome& Outcome() const { return core::InitializerBase::Outcome(); }
    engine::Engine& engine() { return *engine_; }
    core::Container& container() { return *container_; }
    engine::CaptureLogSink& log() { return *log_; }
    engine::ManualStepper& step() { return *step_; }
    std::shared_ptr<shared::ISharedLogic> Rules() { return container_->Resolve<shared::ISharedLogic>(); }
    std::shared_ptr<backend::CommandProcessor> Processor() {
        return container_->Resolve<backend::CommandProcessor>();
    }
    std::shared_ptr<backend::RequestQueue> Queue() { return container_->Resolve<backend::RequestQueue>(); }
    std::shared_ptr<backend::IStorage> Storage() { return container_->Resolve<backend::IStorage>(); }
    // Nothing is left to send: no command in the log and no request waiting.
    bool Settled() {
        auto storage = Storage();
        auto queue = Queue();
        return storage && !storage->IsHaveAnyCommands() && queue && queue->SequentialRequests().empty();
    }

private:
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<core::Container> container_ = std::make_shared<core::Container>();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ManualStepper> step_;
    std::unique_ptr<core::ScopedEngineLog> bridge_;
    std::unique_ptr<backend::startup::ClientSession> session_;
};

}  // namespace fox::peers::testing
