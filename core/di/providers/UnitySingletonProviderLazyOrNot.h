#pragma once

#include <optional>
#include <string>

#include "core/di/providers/UnityLazyOrNotProvider.h"
#include "engine/resources/Resources.h"

namespace fox::core {

// One component T per registration, made at registration unless lazy: the T of a copy of the
// prefab at `fullPath`, else (with a warning) T on a new scene object named after T. With
// `persistent` its object survives scene loads. Made again once the engine has destroyed it;
// never built up.
template <class T>
class UnitySingletonProviderLazyOrNot final
    : public UnityLazyOrNotProvider<T, UnitySingletonProviderLazyOrNot<T>> {
    static_assert(std::is_base_of_v<engine::Component, T>, "component singletons are components");
    friend class UnityLazyOrNotProvider<T, UnitySingletonProviderLazyOrNot<T>>;

public:
    UnitySingletonProviderLazyOrNot(bool persistent, bool lazyInit, std::optional<std::string> fullPath)
        : _persistent(persistent), _fullPath(std::move(fullPath)) {
        this->CreateUnlessLazy(lazyInit);
    }

private:
    T* Stored() const {
        if (!_fullPath) return nullptr;
        engine::Object* stored = engine::Resources::Load(*_fullPath);
        return stored ? detail::RequireGameObject(detail::CopyAsset(stored))->GetComponent<T>() : nullptr;
    }
    std::string MissingWarning() const {
        return "No " + rt::TypeOf<T>().FullName() +
               (_fullPath ? " at " + detail::Quoted(*_fullPath) : std::string()) +
               ": a new game object with " + rt::TypeOf<T>().Name() + " is created";
    }
    T* CreateNew() const {
        engine::GameObject* go = engine::GameObject::Create();
        T* added = go->AddComponent<T>();
        go->set_name(rt::TypeOf<T>().FullName());
        return added;
    }
    void Kept(T* component) const {
        if (_persistent) engine::Object::DontDestroyOnLoad(component->gameObject());
    }

    bool _persistent;
    std::optional<std::string> _fullPath;
};

}  // namespace fox::core
