/*
 * Loads models through a pool owned by the constructor and hands each one over as the type the
 * caller asked for. A request goes to the pool, whose response is checked for failure, matched
 * against the type or searched for a component, and then passed to the callback. Errors reach the
 * caller through the error callback; without one most of them end silently, while a missing
 * component throws. Responses that arrive after the constructor has gone are ignored.
 */
#include "battle/common/construction/ModelConstructor.h"

#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "runtime/Format.h"

namespace fox::battle {

ModelConstructorBase::ModelConstructorBase(std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                           std::shared_ptr<matchnet::BattlePreWarmService> preWarm,
                                           std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor,
                                           bool synchronous)
    : _ResourceLoaderService(std::move(resourceLoader)),
      _BattlePreWarmService(std::move(preWarm)),
      _CoroutineExecutor(std::move(coroutineExecutor)) {
    // The pool's source holds the pre-warm service weakly, so it does not prolong the service's
    // life; with no service it answers null.
    std::weak_ptr<matchnet::BattlePreWarmService> weak = _BattlePreWarmService;
    core::ObjectPoolBase::ExternalSource source = [weak](const core::BasePoolRequest& request) {
        auto preWarm = weak.lock();
        return preWarm ? preWarm->GetItemResource(request) : nullptr;
    };
    if (synchronous)
        _ObjectPool = std::make_unique<core::SyncObjectPool>(_ResourceLoaderService, std::move(source));
    else
        _ObjectPool = std::make_unique<core::AsyncObjectPool>(_ResourceLoaderService, std::move(source));
}

// The flag is the last member declared and so the first destroyed: its weak pointers have expired
// by the time the pool is torn down, and a callback run then does nothing.
ModelConstructorBase::~ModelConstructorBase() {
    *_Alive = false;
}

bool ModelConstructorBase::IsSafeModelPath(const std::string& item, const std::string& path,
                                           std::string& error) {
    // Normalize gives an empty string for a path it refuses, so an empty path is refused as well.
    if (!engine::ResourceStore::Normalize(path).empty()) return true;
    error = "Refused the model path of item " + item + " outside the resources: " + path;
    return false;
}

void ModelConstructorBase::LoadFromPool(const std::shared_ptr<const core::BasePoolRequest>& request,
                                        const rt::Type& type, Loaded onLoad, const LoadError& onError) {
    // A null request calls neither callback.
    if (!request) return;
    const std::string path = request->Path.value_or("");
    // Logs only when there is a handler to tell.
    auto fail = [onError](const std::string& message) {
        if (!onError) return;
        core::ConsoleLog::LogError(message);
        onError(message);
    };
    const bool reportsErrors = static_cast<bool>(onError);
    std::weak_ptr<bool> alive = _Alive;
    // The type is captured by reference, so it must outlive the load; the path and callbacks are
    // held by value.
    _ObjectPool->ProcessRequest(request, [alive, &type, path, onLoad = std::move(onLoad), fail,
                                          reportsErrors](const core::ObjectPoolBase::ResponsePtr& response) {
        if (alive.expired()) return;
        engine::Object* delivered = response ? response->Object.get() : nullptr;
        if (!response || response->Status == core::PoolResponseStatus::Error || !delivered) {
            fail("Cant load <b>" + path + "</b>");
            return;
        }
        engine::Object* result = nullptr;
        // The object itself is tried first, so a request for a GameObject gets it without a
        // component search.
        if (type.IsAssignableFrom(delivered->GetType())) {
            result = delivered;
        } else if (auto* object = dynamic_cast<engine::GameObject*>(delivered)) {
            result = object->GetComponent(type);
            if (!result) {
                const std::string message =
                    rt::Format("Cant get component <b>{0}</b> from <b>{1}</b>", type.Name(), path);
                // Thrown from inside the pool's callback, so it surfaces wherever the pool
                // delivers the response, which need not be the caller of LoadFromPool.
                if (!reportsErrors) throw std::runtime_error(message);
                fail(message);
                return;
            }
        } else {
            // Neither the type nor a scene object: this case does not throw, even without an error
            // callback.
            fail(rt::Format("Cant get component <b>{0}</b> from <b>{1}</b>", type.Name(), path));
            return;
        }
        // An object that has a parent is already placed, such as one delivered again for a
        // repeated request, and must not be moved away.
        if (auto* object = dynamic_cast<engine::GameObject*>(result);
            object && !object->transform()->parent())
            object->transform()->set_position(
                engine::Vector3{0, static_cast<float>(NumbersLibrary::HEIGHT_LOADED_OBJECTS), 0});
        if (onLoad) onLoad(result);
    });
}

}  // namespace fox::battle
