/*
 * Loads the definitions asset through the container's resource loader, wraps its data in one
 * provider and registers both for later tasks. LocalizationInitializationTask resolves that
 * provider, so it has to run after this one.
 */
#include "backend/startup/DefinitionsInitializationTask.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "backend/definitions/DefinitionsContainer.h"
#include "backend/definitions/DefinitionsProviderService.h"
#include "core/data/IDataProvider.h"
#include "core/di/ContainerHolder.h"
#include "core/resources/IResourceLoaderService.h"
#include "shared-logic/definitions/IGameDefinitions.h"

namespace fox::backend::startup {

void DefinitionsInitializationTask::AutoCompletedRun() {
    // Taken from the global holder, not injected, so a container must be set there before this
    // runs.
    std::shared_ptr<core::Container> container = core::ContainerHolder::Container();
    auto loader = container->Resolve<core::IResourceLoaderService>();
    if (!loader)
        throw std::runtime_error("Can't load the definitions: IResourceLoaderService is not registered");
    auto* asset = loader->LoadResource<DefinitionsContainer>(DefinitionsPrefabPath, DefinitionsPrefabName);
    if (!asset) {
        throw std::runtime_error(std::string("Can't load the definitions resource ") + DefinitionsPrefabPath +
                                 DefinitionsPrefabName);
    }
    // Both failure checks come earlier, so a throw there leaves no partial registration. The same
    // provider object answers for its own type and both IDataProvider interfaces, so their users
    // share one source.
    auto provider =
        std::make_shared<DefinitionsProviderService>(asset->Defs(), asset->LocalizationDefContainer());
    container->RegisterInstance<DefinitionsProviderService>(provider);
    container->RegisterInstance<shared::IGameDefinitions>(asset->Defs());
    container->RegisterInstance<core::IDataProvider<shared::LocalizationDefContainer>>(provider);
    container->RegisterInstance<core::IDataProvider<shared::Definitions>>(provider);
}

}  // namespace fox::backend::startup

FOX_TYPE(fox::backend::startup::DefinitionsInitializationTask)
