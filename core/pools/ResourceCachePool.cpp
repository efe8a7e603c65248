/*
 * Keeps a stack of idle copies for each object of a resource cache. Initialize must run first, as
 * it creates the pools that Take and Push look up by key. Take reuses an idle copy or instantiates
 * the template, and Push puts a component back and deactivates it.
 */
#include "core/pools/ResourceCachePool.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::core {

void ResourceCachePool::Initialize(IResourceCacheProvider* provider, int prewarmSize) {
    provider_ = provider;
    if (!provider) return;
    const auto keys = provider->GetLoadedKeys();
    const auto objects = provider->GetLoadedObjects();
    // Keys and objects are paired by index and the surplus of the longer list is ignored: 3 keys
    // with 2 objects give 2 pools.
    for (std::size_t i = 0; i < objects.size() && i < keys.size(); ++i) {
        GameObjectPool pool;
        // An object that is not a Component leaves Prefab null. Its pool is still registered, so
        // the key is known but nothing can be instantiated for it.
        pool.Prefab = dynamic_cast<engine::Component*>(objects[i]);
        pool.Host = engine::GameObject::Create(keys[i] + "Host", transform());
        if (pool.Prefab) {
            for (int n = 0; n < prewarmSize; ++n) {
                engine::Component* copy =
                    engine::Object::Instantiate(pool.Prefab.get(), pool.Host->transform());
                copy->gameObject()->SetActive(false);
                pool.Instances.emplace(copy);
            }
        }
        pools_[keys[i]] = std::move(pool);
    }
}

engine::Component* ResourceCachePool::Take(const std::string& key, const rt::Type& type) {
    auto it = pools_.find(key);
    if (it == pools_.end()) {
        ConsoleLog::LogError(rt::Format("pool not exists for type {0} and id {1}", type.FullName(), key));
        return nullptr;
    }
    GameObjectPool& pool = it->second;
    while (!pool.Instances.empty()) {
        engine::Component* top = pool.Instances.top().get();
        // Popped before the test, so an entry whose instance was destroyed is dropped for good.
        pool.Instances.pop();
        if (top) return top;  // one destroyed while idle is skipped
    }
    if (!pool.Prefab) return nullptr;
    return engine::Object::Instantiate(pool.Prefab.get(), pool.Host ? pool.Host->transform() : nullptr);
}

void ResourceCachePool::Push(engine::Component* component, const std::string& key) {
    auto it = pools_.find(key);
    if (it == pools_.end()) {
        ConsoleLog::LogError("pool not exists for id " + key);
        return;
    }
    if (!component) return;
    // The component keeps its current parent and is not checked against the stack or the key's
    // template. Pushing it twice would hand the same instance to two callers.
    it->second.Instances.emplace(component);
    component->gameObject()->SetActive(false);
}

const GameObjectPool* ResourceCachePool::Find(const std::string& key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? nullptr : &it->second;
}

}  // namespace fox::core

FOX_TYPE(fox::core::ResourceCachePool)
