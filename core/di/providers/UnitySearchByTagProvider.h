#pragma once

#include <memory>
#include <string>

#include "core/di/providers/UnityProviderSupport.h"

namespace fox::core {

// The T of the first active object carrying a tag, looked up anew on every resolve. Among several
// tagged objects, bare ones (nothing but their Transform) are passed over.
template <class T>
class UnitySearchByTagProvider final : public IObjectProvider<T> {
public:
    explicit UnitySearchByTagProvider(std::string tag) : _tag(std::move(tag)) {}

    std::shared_ptr<T> GetObject(Container&) override {
        std::vector<engine::GameObject*> tagged = engine::GameObject::FindGameObjectsWithTag(_tag);
        if (tagged.empty())
            throw ContainerException("Can't find game object with tag " + detail::Quoted(_tag));
        for (engine::GameObject* go : tagged) {
            if (tagged.size() > 1 && go->GetComponentCount() <= 1) continue;
            if (T* c = go->GetComponent<T>()) {
                if (auto shared = ShareEngineObject(c)) return shared;
            }
        }
        throw ContainerException("Can't find component " + detail::Quoted(rt::TypeOf<T>().FullName()) +
                                 " of game object with tag " + detail::Quoted(_tag));
    }

private:
    std::string _tag;
};

}  // namespace fox::core
