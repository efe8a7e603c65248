#pragma once

#include <memory>

#include "core/contexts/IInitializible.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/Container.h"

namespace fox::core {

// The one lifecycle of every service registered in, or removed from, a container.
struct ServiceInitializationExtensions {
    // Registers the instance as T, injects it as T (a container falls back to its parent, so a scene
    // service also receives global services), initializes it, then loads it.
    template <class T>
    static std::shared_ptr<T> RegisterAndLoadService(Container& container, std::shared_ptr<T> instance) {
        container.RegisterInstance<T>(instance);
        container.BuildUp<T>(*instance);
        if (auto* initializible = dynamic_cast<IInitializible*>(instance.get())) initializible->Initialize();
        if (auto* loadable = dynamic_cast<ILoadableService*>(instance.get())) loadable->LoadService();
        return instance;
    }

    template <class T>
    static std::shared_ptr<T> RegisterAndLoadNewService(Container& container) {
        return RegisterAndLoadService<T>(container, std::make_shared<T>());
    }

    // Removes the registration of T, then unloads the service when it is unloadable.
    template <class T>
    static void UnregisterAndUnloadService(Container& container, const std::shared_ptr<T>& service) {
        container.Unregister<T>();
        if (auto* unloadable = dynamic_cast<IUnloadableService*>(service.get())) unloadable->UnloadService();
    }
};

}  // namespace fox::core
