#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/di/DependencyTable.h"
#include "core/pools/PoolKey.h"
#include "core/pools/ResourceCachePool.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/scene/Component.h"
#include "runtime/Object.h"

namespace fox::battle::hud {

// Pools of reusable copies of scene-object templates, one per (component type, template id), that the
// battle's services share. A template's id is its object's instance id as text. Failures are logged
// and change nothing.
class GameObjectPoolContainer final : public rt::Object {
    FOX_CLASS(GameObjectPoolContainer, "Common.Core.Features.GameObjectPool.GameObjectPoolContainer",
              rt::Object)
    FOX_DEPENDENCIES(GameObjectPoolContainer, FOX_DEPENDENCY(_ResourceLoaderService))

public:
    template <class T>
    std::string RegisterType(std::string_view resourcesFullPath, int prewarmSize) {
        T* resource =
            _ResourceLoaderService ? _ResourceLoaderService->LoadResource<T>(resourcesFullPath) : nullptr;
        return RegisterType(resource, rt::TypeOf<T>(), prewarmSize);
    }
    template <class T>
    std::string RegisterType(T* prefab, int prewarmSize) {
        return RegisterType(prefab, rt::TypeOf<T>(), prewarmSize);
    }
    // A second registration of a pair keeps the first pool, warned, and answers the same id.
    std::string RegisterType(engine::Component* prefab, const rt::Type& type, int prewarmSize);

    // The top of the pair's stack, else a new copy of the template; null (logged) for an unknown pair.
    template <class T>
    T* Pop(std::string_view id, bool enableOnPop = true, const rt::Type* type = nullptr) {
        return dynamic_cast<T*>(Pop(id, enableOnPop, type ? *type : rt::TypeOf<T>(), rt::TypeOf<T>()));
    }
    engine::Component* Pop(std::string_view id, bool enableOnPop, const rt::Type& type,
                           const rt::Type& asked);

    template <class T>
    void Push(T* poolObject, std::string_view poolId) {
        Push(poolObject, rt::TypeOf<T>(), poolId);
    }
    // Deactivates the object onto its pool's stack. An object already on that stack stays once
    // (warned): stacked twice it would be handed to two callers.
    void Push(engine::Component* poolObject, const rt::Type& type, std::string_view poolId);

    // Idle copies on the pair's stack; 0 for an unknown pair.
    std::size_t Idle(std::string_view id, const rt::Type& type);

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;

private:
    struct KeyHash {
        std::size_t operator()(const core::PoolKey& key) const {
            return static_cast<std::size_t>(key.Hash());
        }
    };
    core::GameObjectPool* Find(std::string_view id, const rt::Type& type);

    std::unordered_map<core::PoolKey, core::GameObjectPool, KeyHash> _Pools;
    core::PoolKey _CachedGameObjectPoolKey;
};

}  // namespace fox::battle::hud
