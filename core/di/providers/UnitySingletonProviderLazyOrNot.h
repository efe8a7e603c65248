#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/providers/UnityProviderSupport.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"

namespace fox::core {

// One component T per registration, made at registration unless lazy: the T of a copy of the
// prefab at `fullPath`, else (with a warning) T on a new scene object named after T. With
// `persistent` its object survives scene loads. Made again once the engine has destroyed it;
// never built up.
template <class T>
class UnitySingletonProviderLazyOrNot final : public IObjectProvider<T> {
    static_assert(std::is_base_of_v<engine::Component, T>, "component singletons are components");

public:
    UnitySingletonProviderLazyOrNot(bool persistent, bool lazyInit, std::optional<std::string> fullPath)
        : _persistent(persistent), _fullPath(std::move(fullPath)) {
        if (!lazyInit) Create();
    }

    std::shared_ptr<T> GetObject(Container&) override {
        if (!_instance) {
            {
                ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
                Create();
            }
            ResolutionGuard::NoteInstanceStored();
        }
        return ShareEngineObject(_instance);
    }

private:
    void Create() {
        if (_fullPath) {
            if (engine::Object* stored = engine::Resources::Load(*_fullPath)) {
                engine::GameObject* copy = detail::RequireGameObject(detail::CopyAsset(stored));
                if (T* found = copy->GetComponent<T>()) {
                    Keep(found);
                    return;
                }
            }
        }
        ConsoleLog::Write(LogType::Warning,
                          "No " + rt::TypeOf<T>().FullName() +
                              (_fullPath ? " at " + detail::Quoted(*_fullPath) : std::string()) +
                              ": a new game object with " + rt::TypeOf<T>().Name() + " is created");
        engine::GameObject* go = engine::GameObject::Create();
        T* added = go->AddComponent<T>();
        go->set_name(rt::TypeOf<T>().FullName());
        Keep(added);
    }

    void Keep(T* component) {
        _instance = engine::Ref<T>(component);
        if (_persistent) engine::Object::DontDestroyOnLoad(component->gameObject());
    }

    engine::Ref<T> _instance;
    bool _persistent;
    std::optional<std::string> _fullPath;
};

}  // namespace fox::core
