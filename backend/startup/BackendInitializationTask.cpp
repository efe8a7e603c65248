#include "backend/startup/BackendInitializationTask.h"

#include <stdexcept>
#include <string>

#include "backend/commands/CommandProcessor.h"
#include "backend/commands/DeveloperMode.h"
#include "backend/config/Config.h"
#include "backend/events/BackendEventProcessor.h"
#include "backend/network/NetworkState.h"
#include "backend/requests/RequestQueue.h"
#include "backend/signing/SigningConfig.h"
#include "backend/time/SharedTime.h"
#include "core/di/ContainerExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"

namespace fox::backend::startup {

void BackendInitializationTask::Run() {
    if (!_Container) return Fail(core::detail::MissingDependency<core::Container>(*this, "_Container"));
    // The key signs every request and everything the storage keeps, so it is in force before either
    // exists; a malformed one stops the start-up with its error (which names its source, never the
    // key).
    try {
        SigningConfig::Apply();
    } catch (const std::invalid_argument&) {
        return Fail(std::current_exception());
    }
    core::AutoCompletedTask::Run();
}

void BackendInitializationTask::AutoCompletedRun() {
    core::Container& container = *_Container;
    core::ConsoleLog::Log("Back end initialization task run!");
    DeveloperMode::ApplyStoredSettings(engine::PlayerPrefs::Current());

    core::ContainerExtensions::RegisterUnityScriptableObjectLazyOrNot<Config>(
        container, true, std::string(Config::kResourcePath));
    if (auto config = container.Resolve<Config>()) container.BuildUp(*config);

    container.RegisterSingleton<RequestQueue>();
    // The command processor takes the queue by its interface; the factory lives inside the container.
    core::Container* self = &container;
    container.RegisterCustom<IRequestQueue>([self] { return self->Resolve<RequestQueue>(); });

    core::ContainerExtensions::RegisterUnitySingletonLazyOrNot<CommandProcessor>(container, {}, true, true);

    engine::GameObject* object = engine::GameObject::Create(BackendEventProcessorName);
    auto* processor = object->AddComponent<BackendEventProcessor>();
    container.BuildUp(*processor);
    engine::Object::DontDestroyOnLoad(object);
    core::detail::RegisterEngineInstance<BackendEventProcessor>(container, processor);

    SharedTime::Register(container);
    NetworkState::Register(container);
}

}  // namespace fox::backend::startup

FOX_TYPE(fox::backend::startup::BackendInitializationTask)
