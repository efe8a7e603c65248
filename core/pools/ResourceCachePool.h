/*
 * Declares a component that lends out copies of cached resources by key. Pop returns a copy as the
 * wanted class and Push takes it back; the untyped work is done in Take, so the template holds
 * only the cast and the activation.
 */
#pragma once

#include <map>
#include <memory>
#include <stack>
#include <string>

#include "core/di/InvalidCastException.h"
#include "core/resources/IResourceCacheProvider.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Idle copies of one template component, under their host object.
class GameObjectPool {
public:
    // The copy pushed last is handed out first. An entry can be empty if its instance was
    // destroyed while idle.
    std::stack<engine::Ref<engine::Component>> Instances;
    engine::Ref<engine::Component> Prefab;
    engine::Ref<engine::GameObject> Host;
};

// One stack of idle copies per object of a resource cache, by the object's key.
class ResourceCachePool final : public engine::MonoBehaviour {
    FOX_CLASS(ResourceCachePool, "Common.Core.Features.GameObjectPool.ResourceCachePool",
              engine::MonoBehaviour)
public:
    // Until this has run with a provider, no key is known and Pop returns null.
    void Initialize(IResourceCacheProvider* provider, int prewarmSize = 0);

    template <class T>
    T* Pop(const std::string& key, bool activate = true) {
        engine::Component* c = Take(key, rt::TypeOf<T>());
        if (!c) return nullptr;
        T* t = dynamic_cast<T*>(c);
        // An unknown key gives null, but a component of the wrong class throws, as key and T then
        // do not belong together.
        if (!t) throw InvalidCastException(c->GetType().FullName(), rt::TypeOf<T>().FullName());
        if (activate) t->gameObject()->SetActive(true);
        return t;
    }
    void Push(engine::Component* component, const std::string& key);

    // Null for an unknown key; otherwise a pointer into this object's own map, which the caller
    // must not keep beyond its lifetime.
    const GameObjectPool* Find(const std::string& key) const;

private:
    engine::Component* Take(const std::string& key, const rt::Type& type);

    std::map<std::string, GameObjectPool> pools_;
    IResourceCacheProvider* provider_ = nullptr;
};

}  // namespace fox::core
