#pragma once

#include <memory>
#include <string>

#include "core/di/finders/UnityMaskFinder.h"
#include "core/di/providers/UnityProviderSupport.h"

namespace fox::core {

// The scene object at a path (UnityMaskFinder), its Transform, or its first component that is a T,
// looked up anew on every resolve.
template <class T>
class UnityScenePathProvider final : public IObjectProvider<T> {
public:
    explicit UnityScenePathProvider(std::string path) : _path(std::move(path)) {}

    std::shared_ptr<T> GetObject(Container&) override {
        engine::GameObject* go = UnityMaskFinder().Find(_path);
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return ShareEngineObject(go);
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return ShareEngineObject(go->transform());
        } else {
            T* c = go->GetComponent<T>();
            if (!c) {
                throw ContainerException("Can't find component " +
                                         detail::Quoted(rt::TypeOf<T>().FullName()) + " of game object " +
                                         detail::Quoted(_path));
            }
            return ShareEngineObject(c);
        }
    }

private:
    std::string _path;
};

}  // namespace fox::core
