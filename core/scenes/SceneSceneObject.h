#pragma once

#include <memory>
#include <string>

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/base/IInitable.h"
#include "core/di/providers/InstanceProviderNonGeneric.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"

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

// Removes the entry of `type` from the container when it is `self`'s: a later object of the type may
// have taken the key.
inline void UnregisterSceneObjectAs(Container& container, const rt::Type& type, const rt::Object* self) {
    if (!container.IsRegistred(type)) return;
    if (container.Resolve(type).get() == self) container.Unregister(type);
}

template <class C, class T>
void UnregisterSceneObject(T* self) {
    if (!ContainerHolder::Exists()) return;
    auto global = ContainerHolder::Container();
    if (!global->IsRegistred<C>()) return;
    if (auto scene = global->Resolve<C>()) UnregisterSceneObjectAs(*scene, rt::TypeOf<T>(), self);
}

// A component of a scene that the scene-load task initializes once the scene has loaded (it finds
// every IInitable of the scene).
class SceneObject : public engine::MonoBehaviour, public IInitable {
    FOX_CLASS(SceneObject, "SceneObject", engine::MonoBehaviour, IInitable)
public:
    virtual void Initialize() = 0;

    int Priority() const override { return 0; }
    void OnInitDone() override { Initialize(); }
};

// A scene object that registers itself, under its own run-time type, in the scene container C
// (resolved from the global container) when it is initialized, and leaves it when destroyed.
template <class C>
class SceneGameObject : public SceneObject {
    FOX_INLINE_CLASS(SceneGameObject, TypeName(), SceneObject)
public:
    void Initialize() override {
        const std::string name = GetType().Name();
        ConsoleLog::Log("Try build up <b>" + name + "</b>");
        auto global = ContainerHolder::Container();
        _Container = global->IsRegistred<C>() ? global->Resolve<C>() : nullptr;
        if (!_Container) {
            ConsoleLog::LogError("Cant build <b>" + name + "</b> up for container " + rt::TypeOf<C>().Name(),
                                 this);
            return;
        }
        _Container->RegisterTypeProvider(
            GetType(), std::make_shared<InstanceProviderNonGeneric>(ShareEngineObject(this)));
        ConsoleLog::Log("Registered as " + name);
    }

    void OnDestroy() override {
        if (_Container) UnregisterSceneObjectAs(*_Container, GetType(), this);
        OnDestroyEvent();
    }

protected:
    virtual void OnDestroyEvent() {}

    std::shared_ptr<C> _Container;

private:
    static const char* TypeName() {
        static const std::string name = "SceneGameObject`1[" + rt::TypeOf<C>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::core
