#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/providers/InstanceProviderNonGeneric.h"

namespace fox::core {

struct ContainerExtensions {
    // Registers `dependency`, unnamed, under every interface its run-time type implements, except
    // the excluded ones. Each registration holds the object itself.
    template <class T>
    static void RegisterInstanceInterfaces(Container& container, const std::shared_ptr<T>& dependency,
                                           const std::vector<const rt::Type*>& excludedInterfacesTypes = {}) {
        ObjectPtr obj = ToObject(dependency);
        if (!obj) return;
        for (const rt::Type* t : obj->GetType().Ancestors()) {
            if (!t->IsInterface()) continue;
            if (std::find(excludedInterfacesTypes.begin(), excludedInterfacesTypes.end(), t) !=
                excludedInterfacesTypes.end()) {
                continue;
            }
            container.RegisterTypeProvider(*t, std::make_shared<InstanceProviderNonGeneric>(obj));
        }
    }

    // True when `dependency` already holds an object; otherwise resolves the unnamed T from the
    // global container into it and tells whether one came.
    template <class T>
    static bool GetDependencyIfReady(std::shared_ptr<T>& dependency) {
        if (dependency) return true;
        dependency = ContainerHolder::Container()->Resolve<T>();
        return dependency != nullptr;
    }
};

}  // namespace fox::core
