#pragma once

#include <memory>

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"

namespace fox::core {

// A scene's component that the scene's services receive by injection: it stands in the scene
// container C (registered in the global container by the scene's list before the scene loads) under
// its own type while it lives. Call the first from Awake and the second from OnDestroy.
template <class C, class T>
void RegisterSceneObject(T* self) {
    if (!ContainerHolder::Exists()) return;
    auto global = ContainerHolder::Container();
    if (!global->IsRegistred<C>()) return;
    if (auto scene = global->Resolve<C>()) scene->template RegisterInstance<T>(ShareEngineObject(self));
}

template <class C, class T>
void UnregisterSceneObject(T* self) {
    if (!ContainerHolder::Exists()) return;
    auto global = ContainerHolder::Container();
    if (!global->IsRegistred<C>()) return;
    auto scene = global->Resolve<C>();
    if (!scene || !scene->template IsRegistred<T>()) return;
    // A later object of the type may have taken the key; only this one's entry goes.
    if (scene->template Resolve<T>().get() == self) scene->template Unregister<T>();
}

}  // namespace fox::core
