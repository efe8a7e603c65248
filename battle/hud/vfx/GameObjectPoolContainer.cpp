/*
 * Keeps stacks of inactive component copies and hands them out again, so that copies are reused
 * before new ones are made. RegisterType creates a pool and returns the id that Pop and Push need
 * together with the same type. Pop takes from the stack or copies the template, and Push
 * deactivates an object and puts it back. All of them reach the pools through Find.
 */
#include "battle/hud/vfx/GameObjectPoolContainer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "runtime/Format.h"

namespace fox::battle::hud {

namespace {

// The stack's own storage, to tell whether an object is on it already.
template <class S>
const typename S::container_type& StackItemsOf(const S& stack) {
    // std::stack keeps its container in the protected member c. A derived struct may name it, and
    // the resulting member pointer applies to a plain S, so nothing is copied or cast.
    struct Access : S {
        static const typename S::container_type& Of(const S& s) { return s.*(&Access::c); }
    };
    return Access::Of(stack);
}

// Copies the whole object and returns the component of the asked type on it; null if either step
// gives nothing.
engine::Component* CopyOfTemplate(engine::Component* prefab, const rt::Type& type) {
    engine::GameObject* copy = engine::Object::Instantiate(prefab->gameObject());
    return copy ? copy->GetComponent(type) : nullptr;
}

}  // namespace

// The returned pointer survives later registrations, since unordered_map does not move its
// elements when it grows.
core::GameObjectPool* GameObjectPoolContainer::Find(std::string_view id, const rt::Type& type) {
    // One key for every lookup: the map is searched without a new key each time.
    if (!_CachedGameObjectPoolKey.Id) _CachedGameObjectPoolKey.Id.emplace();
    _CachedGameObjectPoolKey.Id->assign(id);
    _CachedGameObjectPoolKey.Type = &type;
    auto it = _Pools.find(_CachedGameObjectPoolKey);
    return it == _Pools.end() ? nullptr : &it->second;
}

std::string GameObjectPoolContainer::RegisterType(engine::Component* prefab, const rt::Type& type,
                                                  int prewarmSize) {
    if (!prefab) {
        engine::Debug::LogError(rt::Format("no template to register for type {0}", type.FullName()));
        return {};
    }
    std::string id = std::to_string(prefab->gameObject()->GetInstanceID());
    if (Find(id, type)) {
        engine::Debug::LogWarning(rt::Format("type {0} with id {1} already registered", type.FullName(), id));
        return id;
    }
    core::GameObjectPool pool;
    pool.Prefab = engine::Ref<engine::Component>(prefab);
    // A prewarmSize of 3 stacks three inactive copies; 0 or less leaves an empty pool that fills
    // through Push. The first failed copy ends the prewarming, but the pool is still registered.
    for (int i = 0; i < prewarmSize; ++i) {
        engine::Component* copy = CopyOfTemplate(prefab, type);
        if (!copy) break;
        copy->gameObject()->SetActive(false);
        pool.Instances.emplace(copy);
    }
    _Pools.emplace(core::PoolKey{id, &type}, std::move(pool));
    return id;
}

engine::Component* GameObjectPoolContainer::Pop(std::string_view id, bool enableOnPop, const rt::Type& type,
                                                const rt::Type& asked) {
    core::GameObjectPool* pool = Find(id, type);
    if (!pool) {
        engine::Debug::LogError(
            rt::Format("pool not exists for type {0} and id {1}", asked.FullName(), std::string(id)));
        return nullptr;
    }
    engine::Component* item = nullptr;
    // Copies destroyed while pooled (with a scene) are gone: the next one serves.
    while (!item && !pool->Instances.empty()) {
        // get() gives null for a destroyed object, which keeps the loop going after its entry is
        // removed.
        item = pool->Instances.top().get();
        pool->Instances.pop();
    }
    if (!item && pool->Prefab) item = CopyOfTemplate(pool->Prefab.get(), type);
    // With enableOnPop false a reused copy stays inactive, and the caller has to activate it.
    if (item && enableOnPop) item->gameObject()->SetActive(true);
    return item;
}

void GameObjectPoolContainer::Push(engine::Component* poolObject, const rt::Type& type,
                                   std::string_view poolId) {
    core::GameObjectPool* pool = Find(poolId, type);
    if (!pool) {
        engine::Debug::LogError(rt::Format("pool not exists for type {0}", type.FullName()));
        return;
    }
    // Null is ignored silently, but only after the pool lookup, so an unknown pool is logged
    // either way.
    if (!poolObject) return;
    const auto& items = StackItemsOf(pool->Instances);
    if (std::any_of(items.begin(), items.end(),
                    [poolObject](const auto& r) { return r.get() == poolObject; })) {
        engine::Debug::LogWarning(rt::Format("object {0} is already in the pool of type {1} with id {2}",
                                             poolObject->gameObject()->name(), type.FullName(),
                                             std::string(poolId)));
        return;
    }
    pool->Instances.emplace(poolObject);
    poolObject->gameObject()->SetActive(false);
}

// Counts stack entries, including those whose object was destroyed, until Pop discards them.
std::size_t GameObjectPoolContainer::Idle(std::string_view id, const rt::Type& type) {
    core::GameObjectPool* pool = Find(id, type);
    return pool ? pool->Instances.size() : 0;
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::GameObjectPoolContainer)
