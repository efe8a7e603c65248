#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/providers/UnityProviderSupport.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// One data asset of type T per registration, made at registration unless lazy: the asset loaded
// from `fullPath` itself (not a copy), else (with a warning when the load failed) a new empty one
// named after T. Made again once the engine has destroyed it; never built up.
template <class T>
class UnityScriptableObjectProviderLazyOrNot final : public IObjectProvider<T> {
    static_assert(std::is_base_of_v<engine::ScriptableObject, T>,
                  "data asset singletons are ScriptableObjects");

public:
    UnityScriptableObjectProviderLazyOrNot(bool lazyInit, std::optional<std::string> fullPath)
        : _fullPath(std::move(fullPath)) {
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
            if (engine::Object* loaded = engine::Resources::Load(*_fullPath)) {
                T* typed = dynamic_cast<T*>(loaded);
                if (!typed)
                    throw InvalidCastException(loaded->GetType().FullName(), rt::TypeOf<T>().FullName());
                _instance = engine::Ref<T>(typed);
                return;
            }
            ConsoleLog::Write(LogType::Warning, "Can't load " + rt::TypeOf<T>().FullName() + " from " +
                                                    detail::Quoted(*_fullPath) + ": a new instance of " +
                                                    rt::TypeOf<T>().Name() + " is created");
        }
        T* created = engine::ScriptableObject::CreateInstance<T>();
        created->set_name(rt::TypeOf<T>().FullName());
        _instance = engine::Ref<T>(created);
    }

    engine::Ref<T> _instance;
    std::optional<std::string> _fullPath;
};

}  // namespace fox::core
