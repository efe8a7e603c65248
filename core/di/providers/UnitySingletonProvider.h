#pragma once

#include <memory>
#include <vector>

#include "core/di/providers/UnityProviderSupport.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"

namespace fox::core {

// One component T per registration: the one already in the loaded scenes, else the T of a copy of
// the prefab "Singleton/<T's short name>", else T on a new scene object named after T. Built up
// once, on the first resolve that finds it already kept (a found or copied one is handed out
// before that); with `persistent` its object survives scene loads.
template <class T>
class UnitySingletonProvider final : public IObjectProvider<T> {
    static_assert(std::is_base_of_v<engine::Component, T>, "component singletons are components");

public:
    explicit UnitySingletonProvider(bool persistent) : _persistent(persistent) {}

    std::shared_ptr<T> GetObject(Container& container) override {
        if (!_instance) {
            ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
            std::vector<T*> loaded = engine::Object::FindObjectsOfType<T>();
            if (loaded.size() > 1) {
                ConsoleLog::Write(
                    LogType::Error,
                    "[Singleton] Something went really wrong  - there should never be more than 1 "
                    "singleton with type " +
                        rt::TypeOf<T>().Name() + " Reopenning the scene might fix it.");
            }
            if (!loaded.empty()) {
                _instance = engine::Ref<T>(loaded.front());
                ResolutionGuard::NoteInstanceStored();
                return ShareEngineObject(_instance);
            }
            if (engine::Object* stored = engine::Resources::Load(detail::SingletonResourcePath<T>())) {
                engine::GameObject* copy = detail::RequireGameObject(detail::CopyAsset(stored));
                copy->set_name(rt::TypeOf<T>().FullName());
                _instance = engine::Ref<T>(copy->GetComponent<T>());
                ResolutionGuard::NoteInstanceStored();
                ApplyPersistence();
                return ShareEngineObject(_instance);
            }
            engine::GameObject* go = engine::GameObject::Create();
            T* added = go->AddComponent<T>();
            go->set_name(rt::TypeOf<T>().FullName());
            _instance = engine::Ref<T>(added);
            ResolutionGuard::NoteInstanceStored();
        }
        if (!_instance) return nullptr;
        if (!_inited) {
            _inited = true;
            detail::BuildUpIn(container, rt::TypeOf<T>(), *_instance);
        }
        ApplyPersistence();
        return ShareEngineObject(_instance);
    }

private:
    void ApplyPersistence() {
        if (_persistent && _instance) engine::Object::DontDestroyOnLoad(_instance->gameObject());
    }

    engine::Ref<T> _instance;
    bool _inited = false;
    bool _persistent;
};

}  // namespace fox::core
