#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/ObjectPoolBase.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"
#include "shared-logic/data/SlotGroupType.h"

namespace fox::matchnet {
class BattlePreWarmService;
}

namespace fox::battle {

// Why a model is loaded.
enum class LoadingSource : std::int32_t {
    FirstLoad = 0,
    InHandLoad = 1,
    ArsenalLoad = 2,
    EquipLoad = 3,
    RenderLoad = 4,
    RenderWholeItemLoad = 5,
};

struct LoadingContext {
    LoadingSource Source = LoadingSource::FirstLoad;
    shared::protocol::SlotGroupType SlotGroupType = shared::protocol::SlotGroupType::None;
};

struct NumbersLibrary {
    // Loaded objects without a parent wait here, out of the cameras' sight, until they are placed.
    static constexpr int HEIGHT_LOADED_OBJECTS = 500;
};

// What model constructors share: the services their owner gives them and a pool of their own, which
// keeps one delivered object per request for the constructor's life (the same part asked for twice is
// the same instance).
class ModelConstructorBase {
public:
    using Loaded = std::function<void(engine::Object*)>;
    using LoadError = std::function<void(const std::string& message)>;

    ModelConstructorBase(std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                         std::shared_ptr<matchnet::BattlePreWarmService> preWarm,
                         std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor,
                         bool synchronous = false);
    virtual ~ModelConstructorBase();
    ModelConstructorBase(const ModelConstructorBase&) = delete;
    ModelConstructorBase& operator=(const ModelConstructorBase&) = delete;

    // Delivers the request's object as a `T` (the object itself or, for a scene object, its first
    // component of that type; a scene object without a parent is parked at HEIGHT_LOADED_OBJECTS).
    // A scene object lacking the component throws "Cant get component" unless an error callback is
    // given: that callback then gets the message, which is logged.
    template <class T>
    void LoadFromPool(std::shared_ptr<const core::BasePoolRequest> request, std::function<void(T*)> onLoad,
                      LoadError onError = {}) {
        LoadFromPool(request, rt::TypeOf<T>(), Typed<T>(std::move(onLoad)), onError);
    }
    template <class T>
    void LoadFromPool(const std::string& path, bool onScene, std::function<void(T*)> onLoad,
                      LoadError onError = {}) {
        LoadFromPool<T>(std::make_shared<core::PoolRequest>(path, onScene), std::move(onLoad),
                        std::move(onError));
    }
    // The path names a reference asset; the pool delivers a new instance of the template it names.
    template <class T>
    void LoadFromPoolByGameObjectReference(const std::string& path, bool onScene,
                                           std::function<void(T*)> onLoad, LoadError onError = {}) {
        LoadFromPool<T>(std::make_shared<core::FromGoReferencePoolRequest>(path, onScene), std::move(onLoad),
                        std::move(onError));
    }
    void LoadFromPool(const std::shared_ptr<const core::BasePoolRequest>& request, const rt::Type& type,
                      Loaded onLoad, const LoadError& onError);

    core::ObjectPoolBase& ObjectPool() const { return *_ObjectPool; }
    const std::shared_ptr<core::IResourceLoaderService>& ResourceLoaderService() const {
        return _ResourceLoaderService;
    }
    const std::shared_ptr<matchnet::BattlePreWarmService>& BattlePreWarmService() const {
        return _BattlePreWarmService;
    }
    const std::shared_ptr<core::ICoroutineExecutor>& CoroutineExecutor() const { return _CoroutineExecutor; }

    // A path from a definition must stay inside the resources; else the error names item and path.
    static bool IsSafeModelPath(const std::string& item, const std::string& path, std::string& error);

    engine::Ref<core::View> RootObject;

protected:
    // Callbacks of loads still out when the constructor goes are dropped.
    std::weak_ptr<bool> Alive() const { return _Alive; }

private:
    template <class T>
    static Loaded Typed(std::function<void(T*)> onLoad) {
        return [onLoad = std::move(onLoad)](engine::Object* object) {
            if (onLoad) onLoad(dynamic_cast<T*>(object));
        };
    }

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::unique_ptr<core::ObjectPoolBase> _ObjectPool;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::battle
