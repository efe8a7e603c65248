/*
 * Connects the localization definitions to the container: a provider supplies the data, a factory
 * turns it into LocalizationDefs, and ILocalization is resolved through LocalizationData. The
 * definitions provider must be registered before this runs, otherwise the task throws before
 * registering anything.
 */
#include "backend/startup/LocalizationInitializationTask.h"

#include <memory>
#include <stdexcept>

#include "core/data/IDataProvider.h"
#include "core/di/ContainerHolder.h"
#include "core/localization/ILocalization.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationDefs.h"
#include "core/localization/LocalizationService.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"

namespace fox::backend::startup {

void LocalizationInitializationTask::AutoCompletedRun() {
    std::shared_ptr<core::Container> container = core::ContainerHolder::Container();
    auto provider = container->Resolve<core::IDataProvider<shared::LocalizationDefContainer>>();
    if (!provider) {
        throw std::runtime_error(
            "Can't initialize the localization: the localization definitions are not registered");
    }
    // Read again on every resolve, so that updated definitions reach a localization built later.
    container->RegisterCustom<core::LocalizationDefs>([provider] {
        // The lambda shares ownership of the provider, so it stays valid after this method
        // returns. When the data or its LocalizationDef is null, the resolver gets empty
        // LocalizationDefs instead of an error.
        std::shared_ptr<shared::LocalizationDefContainer> data = provider->Data();
        if (!data || !data->LocalizationDef) return std::make_shared<core::LocalizationDefs>();
        return core::LocalizationDefs::FromDefinitions(*data->LocalizationDef);
    });
    container->RegisterInstance<core::ILocalization>(std::make_shared<core::LocalizationService>());
    container->RegisterSingleton<core::LocalizationData>();
    // The factory lives inside the container, which therefore outlives it.
    core::Container* self = container.get();
    // Capturing the shared_ptr instead would make the container own itself through its factory and
    // never be freed.
    container->RegisterCustom<core::ILocalization>(
        [self] { return self->Resolve<core::LocalizationData>(); });
}

}  // namespace fox::backend::startup

FOX_TYPE(fox::backend::startup::LocalizationInitializationTask)
