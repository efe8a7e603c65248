#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/config/Config.h"
#include "backend/log/ServerLogSink.h"
#include "backend/login/LoginService.h"
#include "backend/save/StorageInitializer.h"
#include "backend/startup/BackendStartupEntries.h"
#include "backend/startup/StartupBindings.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/EngineLogBridge.h"
#include "core/scenes/ClientScenes.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/InitializationParameters.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/web/WebRequests.h"

namespace fox::peers::testing {

// One run of the client as the app starts it: its start scene's initializer, on a manual clock and
// the sample game's content, against the given back-end and log server, keeping its files in
// `dataDir`. Runs one after the other over the same folder are the client's starts on one device.
class ClientRun {
public:
    ClientRun(const std::string& dataDir, const std::string& backendUrl, const std::string& logServerUrl) {
        engine::Engine::Options options;
        options.clock = clock_;
        options.consoleToSpdlog = false;
        options.contentRoot = (std::filesystem::path(FOX_SOURCE_DIR) / "content").string();
        options.persistentDataPath = dataDir;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->console().AddSink(log_);
        step_ = std::make_unique<engine::ManualStepper>(*engine_, *clock_);
        bridge_ = std::make_unique<core::ScopedEngineLog>(*engine_);
        core::ContainerHolder::SetContainer(container_);
        auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath);
        if (!config) throw std::runtime_error("no client configuration");
        config->DynamicURL = backendUrl;
        config->LogServer = logServerUrl;
        config->LogServerEnabled = true;
        backend::startup::BindStartupEntries();
        core::ClientScenes::Register(engine_->scenes(), [](engine::Scene) {
            engine::GameObject* go = engine::GameObject::Create("ApplicationInitializer");
            go->SetActive(false);
            go->AddComponent<core::ApplicationInitializer>();
            go->SetActive(true);
        });
    }
    ~ClientRun() {
        core::InitializerBase::ResetStartUp();
        // The login service holds the container that holds it.
        container_->Unregister<backend::Login::LoginService>();
        for (auto& [name, factory] : backend::startup::Entries())
            core::InitializationParameters::Unbind(name);
        core::InitializationParameters::Unbind("InitialTutorialRunTask");
        backend::ServerLogSink::Set(nullptr);
        backend::SaveSystem::StorageInitializer::ReleaseStorage();
        // The engine before the peers: it closes its kept-alive connections.
        step_.reset();
        engine_.reset();
        bridge_.reset();
        core::ContainerHolder::SetContainer(nullptr);
    }
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    void LoadStartScene() { engine::SceneManager::LoadScene("Loading"); }

    // Frames of 1/30 s until `done` holds; every frame first waits briefly for the transfers'
    // sockets, and `each` runs after it.
    bool Pump(const std::function<bool()>& done, int frames = 3000, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_->webRequests().Wait(10);
            step_->Step(1.0 / 30.0);
            if (each) each();
        }
        return done();
    }

    engine::Engine& engine() { return *engine_; }
    core::Container& container() { return *container_; }
    engine::CaptureLogSink& log() { return *log_; }

private:
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<core::Container> container_ = std::make_shared<core::Container>();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ManualStepper> step_;
    std::unique_ptr<core::ScopedEngineLog> bridge_;
};

}  // namespace fox::peers::testing
