#include "backend/startup/ClientSession.h"

#include "backend/log/ServerLogSink.h"
#include "backend/login/LoginService.h"
#include "backend/save/StorageInitializer.h"
#include "backend/startup/StartupBindings.h"
#include "core/di/ContainerHolder.h"
#include "core/scenes/ClientScenes.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/InitializationParameters.h"
#include "core/startup/InitializerBase.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace fox::backend::startup {

ClientSession::ClientSession(engine::Engine& engine, const Entries& above,
                             std::shared_ptr<core::Container> container)
    : engine_(engine) {
    if (container) core::ContainerHolder::SetContainer(std::move(container));
    BindStartupEntries();
    for (const auto& [name, factory] : above) {
        core::InitializationParameters::Bind(name, factory);
        above_.push_back(name);
    }
    core::ClientScenes::Register(engine_.scenes(), [](engine::Scene) {
        engine::GameObject* go = engine::GameObject::Create("ApplicationInitializer");
        go->SetActive(false);
        go->AddComponent<core::ApplicationInitializer>();
        go->SetActive(true);
    });
    engine::SceneManager::LoadScene("Loading");
}

ClientSession::~ClientSession() {
    core::InitializerBase::ResetStartUp();
    // The login service holds the container that holds it.
    core::ContainerHolder::Container()->Unregister<LoginService>();
    UnbindStartupEntries();
    for (const std::string& name : above_) core::InitializationParameters::Unbind(name);
    // The objects still save their logs and let go of the storage as the engine quits.
    engine_.Shutdown();
    ServerLogSink::Set(nullptr);
    StorageInitializer::ReleaseStorage();
    // Services the run left registered (the match link's among them) hold the container.
    if (auto container = core::ContainerHolder::Container()) container->Clear();
    core::ContainerHolder::SetContainer(nullptr);
}

}  // namespace fox::backend::startup
