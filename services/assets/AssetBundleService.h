#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/Hash128.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/LoadSceneMode.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/TimeSpan.h"
#include "services/assets/AssetBundleServiceSettings.h"
#include "services/assets/CheckBundleCachedSignal.h"
#include "services/assets/ResourceLoadOperationCoroutine.h"

namespace fox::services::assets {

// The one owner of asset bundles: it fetches the manifest of the platform and bundle version from the
// bundle server, downloads bundles into the engine's bundle cache under the manifest's hash (bundles
// shipped in the app's streaming assets too), answers whether a bundle is cached, and loads assets and
// scenes out of bundles. Every failed attempt is logged and retried, without limit, after 1.5^n + 1
// seconds of real time; callers hear only of success. At most one load is tracked (the current
// caching operation); any number of others run beside it. Main thread, in routines on the event
// provider.
class AssetBundleService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(AssetBundleService, "FG.Core.AssetBundles.AssetBundleService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(AssetBundleService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_EventProvider),
                     FOX_DEPENDENCY(_Settings))
public:
    using BundleCallback = std::function<void(engine::AssetBundle*)>;

    static constexpr float ManifestDownloadRetryTime = 1;
    static constexpr float BundleDownloadRetryTime = 1;
    static constexpr float RetryProgression = 1.5f;

    ~AssetBundleService() override;

    // Takes the server address from the settings, starts the manifest download and answers
    // CheckBundleCachedSignal from now on.
    void LoadService() override;

    // Whether the manifest's version of the bundle is cached; answered once the manifest is there.
    void CheckBundleCached(const CheckBundleCachedSignal& signal);
    // The manifest's hash of the bundle; all zero while there is no manifest.
    engine::Hash128 GetBundleHash(std::string_view bundleName) const;
    // Any version of the bundle in the cache, whatever its hash; usable before the manifest arrives.
    bool BundleHasAnyCachedVersion(std::string_view bundleName);

    // Downloads (or takes from the cache) the manifest's version of the bundle, then calls `callback`
    // with it and closes it (the assets loaded from it stay). Unless `isForce` it becomes the current
    // operation and its delivery raises OnLoadFinished first.
    std::shared_ptr<ResourceLoadOperation> CacheBundle(std::string_view bundleName, BundleCallback callback,
                                                       bool isLocal, bool isForce);
    // One asset of the bundle as T (none when the bundle lacks it).
    template <class T>
    std::shared_ptr<ResourceLoadOperation> LoadResourceAsync(std::string_view bundleName,
                                                             std::string resourceName,
                                                             std::function<void(T*)> callback) {
        return StartUntracked(bundleName, [resourceName = std::move(resourceName),
                                           callback = std::move(callback)](engine::AssetBundle* bundle) {
            T* asset = bundle ? bundle->LoadAsset<T>(resourceName) : nullptr;
            if (callback) callback(asset);
            if (bundle) bundle->Unload(false);
        });
    }
    // One asset per name, in the names' order.
    template <class T>
    std::shared_ptr<ResourceLoadOperation> LoadResourcesAsync(std::string_view bundleName,
                                                              std::vector<std::string> resourcesName,
                                                              std::function<void(std::vector<T*>)> callback) {
        return StartUntracked(bundleName, [names = std::move(resourcesName),
                                           callback = std::move(callback)](engine::AssetBundle* bundle) {
            std::vector<T*> assets(names.size(), nullptr);
            if (bundle) {
                for (std::size_t i = 0; i < names.size(); ++i) assets[i] = bundle->LoadAsset<T>(names[i]);
                bundle->Unload(false);
            }
            if (callback) callback(std::move(assets));
        });
    }
    // A scene of the bundle; with `sceneAsyncLoad` the callback runs once the scene has loaded,
    // without it the scene loads at the next frame and there is no callback.
    std::shared_ptr<ResourceLoadOperation> LoadSceneResourceAsync(std::string_view bundleName,
                                                                  std::string sceneName, bool sceneAsyncLoad,
                                                                  std::function<void()> callback,
                                                                  engine::LoadSceneMode loadSceneMode);
    // Cancels the current operation, if any.
    void StopCaching();

    // "Android" on Android and the two editors, "iOS" on the iPhone, empty elsewhere.
    std::string Platform() const;
    std::string ManifestName() const { return Platform(); }
    bool ManifestAvailable() const { return _Manifest.get() != nullptr; }
    const std::string& BundlesRootPath() const { return _BundlesRootPath; }
    // BundlesRootPath/Bundles/<platform>/<version>.
    std::string BundlesPath() const;
    float RequestTimeout() const { return _Settings ? _Settings->RequestTimeout : 600.0f; }
    std::string ServerURL() const { return _Settings ? _Settings->ServerURL : std::string(); }
    bool HasActiveLoading() const { return _CurrentOperation != nullptr; }
    const std::shared_ptr<ResourceLoadOperation>& CurrentOperation() const { return _CurrentOperation; }

    // The bundle's name as addresses, the cache and the manifest take it (lower case), or nullopt
    // after logging "Bad bundle name {0}" when it is none (IsValidBundleName).
    static std::optional<std::string> CheckedBundleName(std::string_view bundleName);

    // The bundle's name and the download's time, for each bundle that came over the network.
    rt::Event<std::string, rt::TimeSpan> OnBundleLoadEnd;
    // The bundle of the tracked load as it is delivered.
    rt::Event<engine::AssetBundle*> OnLoadFinished;

private:
    struct Watch;

    std::shared_ptr<ResourceLoadOperation> StartUntracked(std::string_view bundleName,
                                                          BundleCallback completion);
    std::shared_ptr<ResourceLoadOperationCoroutine> StartOperation(std::string name, bool isLocal,
                                                                   BundleCallback completion);
    // An operation for a name that is none: it never starts, and the callback hears none at once.
    std::shared_ptr<ResourceLoadOperation> Refused(std::string_view bundleName,
                                                   const BundleCallback& callback);
    engine::CoroutineHandle Start(engine::Coroutine routine);
    std::string BundleAddress(const std::string& name, bool isLocal) const;

    engine::Coroutine ManifestLoop();
    engine::Coroutine ManifestAttempt();
    engine::Coroutine BundleLoop(std::string name, BundleCallback completion,
                                 std::shared_ptr<ResourceLoadOperationCoroutine> operation, bool isLocal);
    engine::Coroutine DownloadAttempt(std::string name,
                                      std::shared_ptr<ResourceLoadOperationCoroutine> operation, bool isLocal,
                                      std::shared_ptr<engine::Ref<engine::AssetBundle>> bundle);
    engine::Coroutine WatchRequest(std::shared_ptr<engine::BundleRequest> request, float timeout,
                                   std::shared_ptr<Watch> watch);
    engine::Coroutine AnswerWhenReady(CheckBundleCachedSignal signal);
    bool AnswerCheck(const CheckBundleCachedSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<AssetBundleServiceSettings> _Settings;
    engine::Ref<engine::AssetBundleManifest> _Manifest;
    // The manifest's bundle stays open while the app runs.
    engine::Ref<engine::AssetBundle> _ManifestBundle;
    std::vector<engine::Hash128> _TempHashList;
    std::shared_ptr<ResourceLoadOperation> _CurrentOperation;
    std::string _BundlesRootPath;
    std::vector<engine::CoroutineHandle> routines_;
    rt::ScopedSubscription check_;
};

}  // namespace fox::services::assets
