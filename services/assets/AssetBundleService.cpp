/*
 * Runs each load as a coroutine on the event provider: a public call checks the name, Start
 * registers the routine, and BundleLoop waits for the manifest, then repeats DownloadAttempt until
 * there is a bundle to hand to the completion. LoadService has to come first, since it sets the
 * root address, installs the archive reader and starts ManifestLoop, whose _Manifest the loads and
 * cache answers wait for. WatchRequest sends and times both manifest and bundle requests and
 * reports through a Watch. The routines use the service by pointer, so routines_ keeps their
 * handles for the destructor to stop.
 */
#include "services/assets/AssetBundleService.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Engine.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "runtime/Format.h"
#include "services/assets/BundleArchiveReader.h"

namespace fox::services::assets {
namespace {

using core::ConsoleLog;

// Looks the cache up through the current engine on each call and holds no reference between calls;
// without an engine it throws std::logic_error.
engine::BundleCache& Cache() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return engine::BundleCache::Of(*engine);
}

// The wait after the n-th failed attempt (n from 0): 2, 2.5, 3.25, 4.375 ... seconds.
float RetryWait(float retryTime, int attempts) {
    // The growth has no cap: with attempts at 10 the wait is 1.5^10 + 1, about 58.7 seconds.
    return std::pow(AssetBundleService::RetryProgression, static_cast<float>(attempts)) + retryTime;
}

}  // namespace

// The outcome of one request, filled by WatchRequest for the coroutine that awaits it. Each
// attempt makes a new one, so an earlier failure can't leak into a retry.
struct AssetBundleService::Watch {
    bool failed = false;
    std::string error;
};

AssetBundleService::~AssetBundleService() {
    // The routines run on the provider and call into this service.
    if (core::UnityEventProvider* provider = _EventProvider.get()) {
        // Done in the destructor's body, while the members that a routine could still touch exist.
        for (const engine::CoroutineHandle& routine : routines_) provider->StopCoroutine(routine);
    }
}

void AssetBundleService::LoadService() {
    _BundlesRootPath = ServerURL();
    // Goes before the manifest loop, because the manifest itself arrives inside a bundle archive.
    InstallBundleArchiveReader();
    // Downloads go to the engine's one cache, its default.
    Start(ManifestLoop());
    if (_SignalBus) check_ = _SignalBus->Subscribe<&AssetBundleService::CheckBundleCached>(this);
}

std::optional<std::string> AssetBundleService::CheckedBundleName(std::string_view bundleName) {
    std::string name(bundleName);
    // The cast to unsigned char is needed: std::tolower is undefined for a negative char, which
    // bytes above 127 are where char is signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (engine::IsValidBundleName(name)) return name;
    ConsoleLog::LogError(rt::Format("Bad bundle name {0}", std::string(bundleName)));
    return std::nullopt;
}

std::string AssetBundleService::Platform() const {
    switch (engine::Application::Current().platform()) {
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::OSXEditor: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        default: return "";
    }
}

// With root R, Android and version 7 this gives R/Bundles/Android/7. The root was copied in
// LoadService, while the version is read on each call, so a changed version shows in the next
// address.
std::string AssetBundleService::BundlesPath() const {
    const std::string version = _Settings ? _Settings->BundlesVersion : std::string("1");
    return _BundlesRootPath + "/Bundles/" + Platform() + "/" + version;
}

std::string AssetBundleService::BundleAddress(const std::string& name, bool isLocal) const {
    // Only server addresses carry platform and version; a local bundle sits directly under
    // StreamingAssets. Both kinds are still checked against the manifest's hash in
    // DownloadAttempt.
    if (!isLocal) return BundlesPath() + "/" + name;
    engine::Engine* engine = engine::Engine::Current();
    const std::filesystem::path root = engine ? engine->resources().root() : std::filesystem::path("content");
    return engine::WebRequest::FileUrl(root / "StreamingAssets") + "/" + name;
}

// Runs a routine and records its handle for the destructor. With no provider the routine is
// dropped after a log entry, and the caller gets an empty handle.
engine::CoroutineHandle AssetBundleService::Start(engine::Coroutine routine) {
    core::UnityEventProvider* provider = _EventProvider.get();
    if (!provider) {
        ConsoleLog::LogError("AssetBundleService: no event provider to run its routines");
        return {};
    }
    // Finished handles are swept out at each start, so the list doesn't grow with every load ever
    // made.
    std::erase_if(routines_, [](const engine::CoroutineHandle& h) { return !h.running(); });
    engine::CoroutineHandle handle = provider->StartCoroutine(std::move(routine));
    // A routine that ended within StartCoroutine has nothing left to stop and isn't recorded.
    if (handle.running()) routines_.push_back(handle);
    return handle;
}

// Lowers the case as CheckedBundleName does, but neither validates nor logs, so a bad name passes
// quietly to the manifest lookup.
engine::Hash128 AssetBundleService::GetBundleHash(std::string_view bundleName) const {
    const engine::AssetBundleManifest* manifest = _Manifest.get();
    if (!manifest) return {};
    std::string name(bundleName);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return manifest->GetAssetBundleHash(name);
}

bool AssetBundleService::BundleHasAnyCachedVersion(std::string_view bundleName) {
    // The list is a member reused between calls; clearing it keeps an earlier bundle's versions
    // out of this answer.
    _TempHashList.clear();
    const auto name = CheckedBundleName(bundleName);
    if (!name) return false;
    Cache().GetCachedVersions(*name, _TempHashList);
    return !_TempHashList.empty();
}

// ---- the request watch ----

engine::Coroutine AssetBundleService::WatchRequest(std::shared_ptr<engine::BundleRequest> request,
                                                   float timeout, std::shared_ptr<Watch> watch) {
    request->Send();
    float elapsed = 0;
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        // The limit counts summed frame deltas and is tested once per frame, ahead of isDone, so a
        // reply landing in the frame that crosses the limit still counts as timed out.
        elapsed += engine::Time::deltaTime();
        if (elapsed >= timeout) {
            ConsoleLog::LogError("Request custom timeout, aborting request");
            request->Abort();
            watch->failed = true;
            watch->error = rt::Format("CustomTimeoutError {0}", RequestTimeout());
            co_return;
        }
    }
    // A refused reply isn't marked as failed here; both callers test isRefused themselves once the
    // watch has ended.
    if (request->isNetworkError()) {
        watch->failed = true;
        watch->error = "NetworkError " + request->error();
    } else if (request->isHttpError()) {
        watch->failed = true;
        watch->error = "HttpError " + request->error();
    }
}

// ---- the manifest ----

engine::Coroutine AssetBundleService::ManifestLoop() {
    while (!Cache().ready()) co_await engine::NextFrame{};
    // Counts from 0 for RetryWait but logs from 1: the first failure reports count 1 and 2
    // seconds, the second count 2 and 2.5 seconds.
    for (int attempts = 0;; ++attempts) {
        if (ManifestAvailable()) co_return;
        co_await ManifestAttempt();
        if (ManifestAvailable()) co_return;
        const float wait = RetryWait(ManifestDownloadRetryTime, attempts);
        ConsoleLog::LogError(rt::Format("failed to load manifest, attempts count {0} next in {1} seconds",
                                        attempts + 1, wait));
        co_await engine::WaitForSecondsRealtime(wait);
    }
}

engine::Coroutine AssetBundleService::ManifestAttempt() {
    engine::BundleRequest::Options options;
    // The manifest's bundle is named after the platform, so the platform appears twice:
    // R/Bundles/Android/7/Android.
    options.url = BundlesPath() + "/" + ManifestName();
    options.name = engine::AssetBundleManifest::kManifestAssetName;
    options.maxBytes = _Settings ? _Settings->MaxBundleBytes : engine::BundleRequest::kDefaultMaxBytes;
    auto request = engine::BundleRequest::Get(std::move(options));
    ConsoleLog::Log("manifest request started");
    auto watch = std::make_shared<Watch>();
    co_await WatchRequest(request, RequestTimeout(), watch);
    if (watch->failed) {
        ConsoleLog::LogError("Error on loading manifest: " + watch->error + " on path: " + BundlesPath() +
                             "/" + Platform());
        co_return;
    }
    ConsoleLog::Log("manifest request ended");
    ConsoleLog::Log(rt::Format("manifest download request response code {0}", request->responseCode()));
    if (request->isRefused()) {
        ConsoleLog::LogError(request->error());
        co_return;
    }
    engine::AssetBundle* bundle = request->GetContent();
    if (!bundle) co_return;
    auto* manifest =
        bundle->LoadAsset<engine::AssetBundleManifest>(engine::AssetBundleManifest::kManifestAssetName);
    if (!manifest) {
        // Closes the bundle that lacks a manifest, so the next attempt doesn't start with it still
        // open.
        bundle->Unload(true);
        co_return;
    }
    _ManifestBundle = bundle;
    // From here ManifestAvailable is true, which ends the frame-by-frame waits in BundleLoop and
    // AnswerWhenReady. It is set last, when the bundle behind it is already recorded.
    _Manifest = manifest;
}

// ---- cache checks ----

bool AssetBundleService::AnswerCheck(const CheckBundleCachedSignal& signal) {
    // A bad name is answered with false instead of being left without an answer. The check uses
    // the manifest's hash, so a cached copy of another version doesn't count.
    const auto name = CheckedBundleName(signal.BundleName);
    const bool cached = name && Cache().IsVersionCached(*name, GetBundleHash(*name));
    if (signal.Callback) signal.Callback(cached);
    return cached;
}

// The callback may run inside this call, when manifest and cache are ready, or in a later frame;
// callers must cope with both.
void AssetBundleService::CheckBundleCached(const CheckBundleCachedSignal& signal) {
    if (ManifestAvailable() && Cache().ready()) {
        AnswerCheck(signal);
        return;
    }
    Start(AnswerWhenReady(signal));
}

// Takes the signal by value, since the caller's reference may be gone by the time the wait ends.
engine::Coroutine AssetBundleService::AnswerWhenReady(CheckBundleCachedSignal signal) {
    while (!(ManifestAvailable() && Cache().ready())) co_await engine::NextFrame{};
    AnswerCheck(signal);
}

// ---- bundle loads ----

std::shared_ptr<ResourceLoadOperationCoroutine> AssetBundleService::StartOperation(
    std::string name, bool isLocal, BundleCallback completion) {
    // Created before the routine starts, because the loop feeds its requests to it. The routine
    // shares ownership, so the load goes on even if the caller drops the operation.
    auto operation = std::make_shared<ResourceLoadOperationCoroutine>(name, _EventProvider);
    operation->_Routine = Start(BundleLoop(std::move(name), std::move(completion), operation, isLocal));
    return operation;
}

std::shared_ptr<ResourceLoadOperation> AssetBundleService::Refused(std::string_view bundleName,
                                                                   const BundleCallback& callback) {
    auto operation =
        std::make_shared<ResourceLoadOperationCoroutine>(std::string(bundleName), _EventProvider);
    // Runs before the operation is returned, unlike a real load, whose completion comes a frame
    // later at the earliest.
    if (callback) callback(nullptr);
    return operation;
}

std::shared_ptr<ResourceLoadOperation> AssetBundleService::StartUntracked(std::string_view bundleName,
                                                                          BundleCallback completion) {
    auto name = CheckedBundleName(bundleName);
    if (!name) return Refused(bundleName, completion);
    return StartOperation(std::move(*name), false, std::move(completion));
}

// A refused name neither becomes the current operation nor raises OnLoadFinished; only its
// callback hears of it.
std::shared_ptr<ResourceLoadOperation> AssetBundleService::CacheBundle(std::string_view bundleName,
                                                                       BundleCallback callback, bool isLocal,
                                                                       bool isForce) {
    auto name = CheckedBundleName(bundleName);
    if (!name) return Refused(bundleName, callback);
    auto operation =
        StartOperation(std::move(*name), isLocal,
                       [this, callback = std::move(callback), isForce](engine::AssetBundle* bundle) {
                           if (!isForce) {
                               // Cleared before the event and the callback, so that either may
                               // start the next tracked load without having it wiped here.
                               _CurrentOperation.reset();
                               OnLoadFinished.Invoke(bundle);
                           }
                           if (callback) callback(bundle);
                           bundle->Unload(false);
                       });
    // Setting this after the start is sound because BundleLoop waits a frame first; a completion
    // inside StartOperation would leave a finished load marked as current.
    if (!isForce) _CurrentOperation = operation;
    return operation;
}

std::shared_ptr<ResourceLoadOperation> AssetBundleService::LoadSceneResourceAsync(
    std::string_view bundleName, std::string sceneName, bool sceneAsyncLoad, std::function<void()> callback,
    engine::LoadSceneMode loadSceneMode) {
    return StartUntracked(
        bundleName, [this, sceneName = std::move(sceneName), sceneAsyncLoad, callback = std::move(callback),
                     loadSceneMode](engine::AssetBundle* bundle) {
            // Only a refused name brings none here, and then the scene callback isn't run.
            if (!bundle) return;
            if (!sceneAsyncLoad) {
                engine::SceneManager::LoadScene(sceneName, loadSceneMode);
                bundle->Unload(false);
                return;
            }
            // The scene stays loadable while the bundle is open: it closes once the load is done.
            Start([](std::string scene, engine::LoadSceneMode mode, engine::Ref<engine::AssetBundle> open,
                     std::function<void()> done) -> engine::Coroutine {
                // The lambda captures nothing on purpose: parameters are kept in the coroutine's
                // frame, while captures would die with the temporary lambda at the first
                // suspension.
                co_await engine::SceneManager::LoadSceneAsync(scene, mode);
                // Read again through the Ref, as the bundle may have gone during the wait.
                if (engine::AssetBundle* b = open.get()) b->Unload(false);
                if (done) done();
            }(sceneName, loadSceneMode, engine::Ref<engine::AssetBundle>(bundle), callback));
        });
}

// Touches only the tracked load; forced and untracked ones run on.
void AssetBundleService::StopCaching() {
    if (!_CurrentOperation) return;
    _CurrentOperation->Cancel();
    _CurrentOperation.reset();
}

engine::Coroutine AssetBundleService::BundleLoop(std::string name, BundleCallback completion,
                                                 std::shared_ptr<ResourceLoadOperationCoroutine> operation,
                                                 bool isLocal) {
    // Always a frame at least: nothing completes inside the call that started the load.
    do {
        co_await engine::NextFrame{};
    } while (!ManifestAvailable());
    // Shared with DownloadAttempt, which fills it on success; still empty after an attempt means
    // retry.
    auto bundle = std::make_shared<engine::Ref<engine::AssetBundle>>();
    for (int attempts = 0;; ++attempts) {
        co_await DownloadAttempt(name, operation, isLocal, bundle);
        if (engine::AssetBundle* delivered = bundle->get()) {
            completion(delivered);
            co_return;
        }
        const float wait = RetryWait(BundleDownloadRetryTime, attempts);
        ConsoleLog::LogError(
            rt::Format("failed to load bundle, attempts count {0} next in {1} seconds", attempts + 1, wait));
        co_await engine::WaitForSecondsRealtime(wait);
    }
}

engine::Coroutine AssetBundleService::DownloadAttempt(
    std::string name, std::shared_ptr<ResourceLoadOperationCoroutine> operation, bool isLocal,
    std::shared_ptr<engine::Ref<engine::AssetBundle>> bundle) {
    // Taken anew per attempt, so the reported time leaves out earlier failures and waits: a
    // failure after 10 seconds, a 2 second wait and a 4 second success report 4.
    const std::int64_t started = engine::Time::UtcNowTicks();
    engine::BundleRequest::Options options;
    options.url = BundleAddress(name, isLocal);
    options.name = name;
    options.hash = GetBundleHash(name);
    options.crc = 0;
    // A bundle is opened only with the manifest's hash: one the manifest does not list never is.
    options.verify = true;
    options.maxBytes = _Settings ? _Settings->MaxBundleBytes : engine::BundleRequest::kDefaultMaxBytes;
    auto request = engine::BundleRequest::Get(std::move(options));
    operation->SetRequest(request);
    auto watch = std::make_shared<Watch>();
    co_await WatchRequest(request, RequestTimeout(), watch);
    if (watch->failed) {
        // The failed request stays with the operation until the next attempt replaces it.
        ConsoleLog::LogError("Error on loading bundle " + name + ": " + watch->error);
        co_return;
    }
    if (request->isRefused()) {
        // Bytes off the manifest's hash, or no archive: never opened nor stored, a failed attempt.
        ConsoleLog::LogError(request->error());
        co_return;
    }
    if (request->responseCode() != 0)
        OnBundleLoadEnd.Invoke(name, rt::TimeSpan::FromTicks(engine::Time::UtcNowTicks() - started));
    *bundle = request->GetContent();
    operation->ClearRequest();
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::AssetBundleService)
