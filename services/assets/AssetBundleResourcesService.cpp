/*
 * Serves requests for bundles and for assets inside them, from the cache if possible and through
 * the caching queue otherwise. Both kinds go through AskCached, which checks the name and asks on
 * the bus whether the bundle is cached; the answer then reaches BundleAnswered or AssetAnswered.
 * Uncached bundles go to Enqueue, cached ones are loaded directly, and asset loads from the cache
 * are shared per bundle through _LoadFromCacheTasks.
 */
#include "services/assets/AssetBundleResourcesService.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/CheckBundleCachedSignal.h"

namespace fox::services::assets {

using core::ConsoleLog;

AssetBundleResourcesService::~AssetBundleResourcesService() = default;

void AssetBundleResourcesService::LoadService() {
    // Requests arrive only through these subscriptions, so the methods below use the bus without
    // checking it.
    if (!_SignalBus) return;
    links_ += _SignalBus->Subscribe<&AssetBundleResourcesService::OnGetAsset>(this);
    links_ += _SignalBus->Subscribe<&AssetBundleResourcesService::OnGetAssetBundle>(this);
}

void AssetBundleResourcesService::UnloadService() {
    // Stops new requests only; those under way still finish, as their callbacks depend on alive_
    // and not on these links.
    links_.Reset();
}

std::shared_ptr<LoadFromCacheTask> AssetBundleResourcesService::LoadingFromCache(
    const std::string& bundleName) const {
    const auto found = _LoadFromCacheTasks.find(bundleName);
    return found == _LoadFromCacheTasks.end() ? nullptr : found->second;
}

template <class TSignal>
void AssetBundleResourcesService::AskCached(const TSignal& signal,
                                            void (AssetBundleResourcesService::*answered)(const TSignal&,
                                                                                          const std::string&,
                                                                                          bool)) {
    auto name = AssetBundleService::CheckedBundleName(signal.BundleName);
    // A rejected name is answered with null at once, before anything is asked on the bus.
    if (!name) {
        if (signal.Callback) signal.Callback(nullptr);
        return;
    }
    // The signal and the name are captured by value because the answer may come after the caller's
    // signal is gone. The weak alive_ is tested before this is touched, so an answer that arrives
    // after the service's destruction is dropped.
    _SignalBus->FireSignal(CheckBundleCachedSignal{*name, [this, alive = std::weak_ptr<const bool>(alive_),
                                                           signal, name = *name, answered](bool cached) {
                                                       if (alive.lock())
                                                           (this->*answered)(signal, name, cached);
                                                   }});
}

void AssetBundleResourcesService::Enqueue(const std::string& name, CachingPriority priority, bool debug,
                                          std::function<void(engine::AssetBundle*)> deliver) {
    if (debug) ConsoleLog::LogError("Resource service -=Request=- " + name);
    CacheBundleSignal request;
    request.BundleName = name;
    request.CachingPriority = priority;
    // Delivery hangs on the task's OnFinished, which is raised while the bundle is still open, so
    // an asset can be loaded from it there. The handler doesn't use the service and so works even
    // after its destruction.
    request.TaskCallback = [deliver = std::move(deliver), debug,
                            name](const std::shared_ptr<AssetBundleCacheTask>& task) {
        task->OnFinished.Add([deliver, debug, name](AssetBundleCacheTask&, engine::AssetBundle* bundle) {
            if (debug) ConsoleLog::LogError("Resource service -=Ready=- " + name);
            deliver(bundle);
        });
    };
    _SignalBus->FireSignal(request);
}

void AssetBundleResourcesService::OnGetAssetBundle(const GetAssetBundleSignal& signal) {
    AskCached(signal, &AssetBundleResourcesService::BundleAnswered);
}

void AssetBundleResourcesService::OnGetAsset(const GetAssetSignal& signal) {
    AskCached(signal, &AssetBundleResourcesService::AssetAnswered);
}

void AssetBundleResourcesService::BundleAnswered(const GetAssetBundleSignal& signal, const std::string& name,
                                                 bool cached) {
    if (!cached) {
        Enqueue(name, signal.CachingPriority, signal.IsDebugable,
                [callback = signal.Callback](engine::AssetBundle* bundle) {
                    if (callback) callback(bundle);
                });
        return;
    }
    if (signal.IsDebugable) ConsoleLog::LogError("Resource service -=Cached=- " + name);
    if (_AssetBundleService) _AssetBundleService->CacheBundle(name, signal.Callback, false, true);
}

void AssetBundleResourcesService::AssetAnswered(const GetAssetSignal& signal, const std::string& name,
                                                bool cached) {
    if (!cached) {
        Enqueue(name, signal.CachingPriority, signal.IsDebugable,
                [callback = signal.Callback, name](engine::AssetBundle* bundle) {
                    // The asset is looked up under the checked bundle name. A null bundle gives
                    // the requester a null asset.
                    engine::Object* asset = bundle ? bundle->LoadAsset<engine::Object>(name) : nullptr;
                    if (callback) callback(asset);
                });
        return;
    }
    if (signal.IsDebugable) ConsoleLog::LogError("Resource service -=Cached=- " + name);
    // A second request for a bundle still being loaded joins the running task instead of starting
    // another.
    if (const auto found = _LoadFromCacheTasks.find(name); found != _LoadFromCacheTasks.end()) {
        found->second->AddCallback(signal.Callback);
        return;
    }
    auto task = std::make_shared<LoadFromCacheTask>(name, signal.Callback, _AssetBundleService);
    task->OnFinished.Add([this, alive = std::weak_ptr<const bool>(alive_)](LoadFromCacheTask& finished) {
        if (alive.lock()) OnLoadFromCacheFinished(finished);
    });
    // Entered before Start: should the task finish inside that call, its handler finds the entry
    // and removes it. Entered afterwards, a finished task would stay in the map and later requests
    // would join it.
    _LoadFromCacheTasks.emplace(name, task);
    task->Start();
}

void AssetBundleResourcesService::OnLoadFromCacheFinished(LoadFromCacheTask& task) {
    task.Dispose();
    const auto found = _LoadFromCacheTasks.find(task.BundleName());
    // The pointer is compared so that only this task's own entry goes, not another one under the
    // same name. The erase may drop the last reference, so the task must not be used after it.
    if (found != _LoadFromCacheTasks.end() && found->second.get() == &task) _LoadFromCacheTasks.erase(found);
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::AssetBundleResourcesService)
