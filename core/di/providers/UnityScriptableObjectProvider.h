#pragma once

#include <memory>

#include "core/di/providers/UnityProviderSupport.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// One data asset of type T per registration: a copy of "Singleton/<T's short name>" when stored,
// else a new empty one named after T; built up once, on its first resolve. Once the engine has
// destroyed it, the next resolve makes another, which is not built up again.
template <class T>
class UnityScriptableObjectProvider final : public IObjectProvider<T> {
    static_assert(std::is_base_of_v<engine::ScriptableObject, T>,
                  "data asset singletons are ScriptableObjects");

public:
    std::shared_ptr<T> GetObject(Container& container) override {
        if (!_instance) {
            {
                ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
                if (T* stored = engine::Resources::Load<T>(detail::SingletonResourcePath<T>())) {
                    _instance = engine::Ref<T>(engine::Object::Instantiate(stored));
                } else {
                    T* created = engine::ScriptableObject::CreateInstance<T>();
                    created->set_name(rt::TypeOf<T>().FullName());
                    _instance = engine::Ref<T>(created);
                }
            }
            ResolutionGuard::NoteInstanceStored();
        }
        if (!_inited && _instance) {
            _inited = true;
            detail::BuildUpIn(container, rt::TypeOf<T>(), *_instance);
        }
        return ShareEngineObject(_instance);
    }

private:
    engine::Ref<T> _instance;
    bool _inited = false;
};

}  // namespace fox::core
