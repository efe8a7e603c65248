#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/contexts/IInitializible.h"
#include "core/contexts/ILoadableService.h"
#include "core/di/Container.h"
#include "core/di/ContainerException.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::core::detail {

// The registry name of a generic task: "<name>`<n>[<arg>,<arg>...]", one per instantiation.
template <class Self, class... Args>
const char* GenericTaskName(const char* name) {
    static const std::string full = [name] {
        std::string s = std::string(name) + "`" + std::to_string(sizeof...(Args)) + "[";
        bool first = true;
        ((s += (first ? "" : ","), s += rt::TypeOf<Args>().FullName(), first = false), ...);
        return s + "]";
    }();
    return full.c_str();
}

// The error a task reports when a dependency it cannot run without was not injected (a scene
// container asked for before its scene's list created it, a service not registered yet).
template <class T>
ContainerException MissingDependency(const rt::Object& task, const char* field) {
    return ContainerException("Cannot run " + task.GetType().FullName() + ": dependency " + field + " (" +
                              rt::TypeOf<T>().FullName() + ") is not registered");
}

// Registers an engine object as the instance of TKey. The registration answers the object while
// it lives and absent once the engine has destroyed it, so that nothing resolves a dead object.
template <class TKey, class T>
void RegisterEngineInstance(Container& container, T* obj) {
    static_assert(std::is_convertible_v<T*, TKey*>);
    container.RegisterCustom<TKey>([ref = engine::Ref<T>(obj)] { return ShareEngineObject(ref.get()); });
}

// The service lifecycle (register, inject, initialize, load) for an engine object, registered as above.
template <class T>
void RegisterAndLoadEngineService(Container& container, T* obj) {
    RegisterEngineInstance<T>(container, obj);
    container.BuildUp<T>(*obj);
    if (auto* initializible = dynamic_cast<IInitializible*>(obj)) initializible->Initialize();
    if (auto* loadable = dynamic_cast<ILoadableService*>(obj)) loadable->LoadService();
}

}  // namespace fox::core::detail
