#pragma once

#include <memory>
#include <string>

#include "core/di/providers/UnityProviderSupport.h"
#include "engine/resources/Resources.h"

namespace fox::core {

// A new copy of the asset at a resource path on every resolve: the copy's T when the asset is a
// prefab and T is a component (absent when it has none), else the copy itself.
template <class T>
class UnityResourceProvider final : public IObjectProvider<T> {
public:
    explicit UnityResourceProvider(std::string path) : _path(std::move(path)) {}

    std::shared_ptr<T> GetObject(Container&) override {
        ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
        engine::Object* copy = detail::CopyAsset(engine::Resources::Load(_path));
        if constexpr (!std::is_same_v<T, engine::GameObject>) {
            if (auto* go = dynamic_cast<engine::GameObject*>(copy))
                return ShareEngineObject(go->GetComponent<T>());
        }
        if (!copy) return nullptr;
        T* typed = dynamic_cast<T*>(copy);
        if (!typed) throw InvalidCastException(copy->GetType().FullName(), rt::TypeOf<T>().FullName());
        return ShareEngineObject(typed);
    }

private:
    std::string _path;
};

}  // namespace fox::core
