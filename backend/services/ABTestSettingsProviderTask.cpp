/*
 * Loads the test group settings and registers a copy of them as a shared record in the global
 * container. Both branches end in the registration, so a missing asset leaves default values there
 * instead of no entry.
 */
#include "backend/services/ABTestSettingsProviderTask.h"

#include "backend/services/ABTestSettings.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"

namespace fox::backend {

void ABTestSettingsProviderTask::AutoCompletedRun() {
    const rt::Type& type = rt::TypeOf<ABTestSettingsProvider>();
    engine::Object* loaded =
        _ResourceLoaderService
            ? _ResourceLoaderService->LoadResource(type, ABTestSettingsProvider::ResourcePath)
            : engine::Resources::Load(ABTestSettingsProvider::ResourcePath, type);
    auto settings = std::make_shared<ABTestSettings>();
    // The cast gives null both when nothing was loaded and when the asset is of another type, so
    // both take the warning path.
    if (auto* provider = dynamic_cast<ABTestSettingsProvider*>(loaded))
        *settings = provider->ABTestSettings;
    else
        core::ConsoleLog::LogWarning(std::string("No ABTestSettingsProvider at ") +
                                     ABTestSettingsProvider::ResourcePath + ": no test group is forced");
    core::ContainerHolder::Container()->RegisterInstance(settings);
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::ABTestSettingsProviderTask)
