#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/providers/InstanceProviderNonGeneric.h"
#include "core/di/providers/UnityGameObjectProvider.h"
#include "core/di/providers/UnityResourceProvider.h"
#include "core/di/providers/UnityScenePathProvider.h"
#include "core/di/providers/UnityScriptableObjectProvider.h"
#include "core/di/providers/UnityScriptableObjectProviderLazyOrNot.h"
#include "core/di/providers/UnitySearchByTagProvider.h"
#include "core/di/providers/UnitySearchByTypeProvider.h"
#include "core/di/providers/UnitySingletonProvider.h"
#include "core/di/providers/UnitySingletonProviderLazyOrNot.h"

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

    // Engine-bound registrations. Each stores one provider under T (or TBase) and returns the
    // container; the objects are the engine's (see ShareEngineObject).
    using Name = Container::Name;
    using Path = std::optional<std::string>;

    // The scene object at `path`, its Transform or its component T, found on every resolve.
    template <class T>
    static Container& RegisterSceneObject(Container& container, std::string path, Name name = {}) {
        return container.RegisterProvider<T>(std::make_shared<UnityScenePathProvider<T>>(std::move(path)),
                                             std::move(name));
    }

    // The TDerived of the first active object with the engine tag, found on every resolve.
    template <class TBase, class TDerived = TBase>
    static Container& RegisterUnityTag(Container& container, std::string tag, Name name = {}) {
        return container.RegisterProvider<TBase>(
            std::make_shared<UnitySearchByTagProvider<TDerived>>(std::move(tag)), std::move(name));
    }

    // The first active TDerived in the loaded scenes, or absent; found on every resolve.
    template <class TBase, class TDerived = TBase>
    static Container& RegisterUnityType(Container& container, Name name = {}) {
        return container.RegisterProvider<TBase>(std::make_shared<UnitySearchByTypeProvider<TDerived>>(),
                                                 std::move(name));
    }

    // A new copy of the asset at `resourcePath` on every resolve.
    template <class TBase, class TDerived = TBase>
    static Container& RegisterUnityResource(Container& container, std::string resourcePath, Name name = {}) {
        return container.RegisterProvider<TBase>(
            std::make_shared<UnityResourceProvider<TDerived>>(std::move(resourcePath)), std::move(name));
    }

    // One data asset T ("Singleton/<T>" or a new one), built up once.
    template <class T>
    static Container& RegisterUnityScriptableObject(Container& container, Name name = {}) {
        return container.RegisterProvider<T>(std::make_shared<UnityScriptableObjectProvider<T>>(),
                                             std::move(name));
    }

    // One data asset T loaded from `fullPath` (or a new one), made now unless `lazyInit`.
    template <class T>
    static Container& RegisterUnityScriptableObjectLazyOrNot(Container& container, Name name,
                                                             bool lazyInit = false, Path fullPath = {}) {
        return container.RegisterProvider<T>(
            std::make_shared<UnityScriptableObjectProviderLazyOrNot<T>>(lazyInit, std::move(fullPath)),
            std::move(name));
    }
    template <class T>
    static Container& RegisterUnityScriptableObjectLazyOrNot(Container& container, bool lazyInit = false,
                                                             Path fullPath = {}) {
        return RegisterUnityScriptableObjectLazyOrNot<T>(container, Name{}, lazyInit, std::move(fullPath));
    }

    // One component TDerived (found, copied from "Singleton/<TDerived>" or made), built up once.
    template <class TBase, class TDerived = TBase>
    static Container& RegisterUnitySingleton(Container& container, Name name = {}, bool persistent = false) {
        return container.RegisterProvider<TBase>(
            std::make_shared<UnitySingletonProvider<TDerived>>(persistent), std::move(name));
    }

    // One component TDerived (copied from `fullPath` or made), made now unless `lazyInit`.
    template <class TBase, class TDerived = TBase>
    static Container& RegisterUnitySingletonLazyOrNot(Container& container, Name name = {},
                                                      bool persistent = false, bool lazyInit = false,
                                                      Path fullPath = {}) {
        return container.RegisterProvider<TBase>(std::make_shared<UnitySingletonProviderLazyOrNot<TDerived>>(
                                                     persistent, lazyInit, std::move(fullPath)),
                                                 std::move(name));
    }
};

}  // namespace fox::core
