#pragma once

#include <optional>
#include <string>

#include "core/di/providers/UnityLazyOrNotProvider.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// One data asset of type T per registration, made at registration unless lazy: the asset loaded
// from `fullPath` itself (not a copy), else (with a warning when the load failed) a new empty one
// named after T. Made again once the engine has destroyed it; never built up.
template <class T>
class UnityScriptableObjectProviderLazyOrNot final
    : public UnityLazyOrNotProvider<T, UnityScriptableObjectProviderLazyOrNot<T>> {
    static_assert(std::is_base_of_v<engine::ScriptableObject, T>,
                  "data asset singletons are ScriptableObjects");
    friend class UnityLazyOrNotProvider<T, UnityScriptableObjectProviderLazyOrNot<T>>;

public:
    UnityScriptableObjectProviderLazyOrNot(bool lazyInit, std::optional<std::string> fullPath)
        : _fullPath(std::move(fullPath)) {
        this->CreateUnlessLazy(lazyInit);
    }

private:
    T* Stored() const {
        engine::Object* loaded = _fullPath ? engine::Resources::Load(*_fullPath) : nullptr;
        if (!loaded) return nullptr;
        T* typed = dynamic_cast<T*>(loaded);
        if (!typed) throw InvalidCastException(loaded->GetType().FullName(), rt::TypeOf<T>().FullName());
        return typed;
    }
    std::string MissingWarning() const {
        if (!_fullPath) return {};
        return "Can't load " + rt::TypeOf<T>().FullName() + " from " + detail::Quoted(*_fullPath) +
               ": a new instance of " + rt::TypeOf<T>().Name() + " is created";
    }
    T* CreateNew() const {
        T* created = engine::ScriptableObject::CreateInstance<T>();
        created->set_name(rt::TypeOf<T>().FullName());
        return created;
    }

    std::optional<std::string> _fullPath;
};

}  // namespace fox::core
