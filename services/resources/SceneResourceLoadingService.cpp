/*
 * Decides which scenes can be played, fetches bundled ones in the background, and loads scenes
 * from the build or from bundles. LoadService builds the descriptor list from the configuration
 * and the saved record of finished maps, then subscribes to the scene and game-end signals.
 * Reaching the menu starts CacheNextMap, which fetches one bundle at a time and calls itself again
 * after each. The end of a game adds the map to the saved record, and that record governs whether
 * further bundles are fetched.
 */
#include "services/resources/SceneResourceLoadingService.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/core/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "runtime/Format.h"
#include "runtime/Json.h"
#include "services/assets/BundleCachingSignals.h"

namespace fox::services::resources {

using core::ConsoleLog;

void to_json(nlohmann::json& json, const SceneLoadingSavedData& data) {
    nlohmann::json scenes = nlohmann::json::array();
    for (core::SceneType scene : data.LoadedScenes) scenes.push_back(static_cast<std::int32_t>(scene));
    json = nlohmann::json{{"LoadedScenes", scenes}};
}

// Tolerant by design of its checks: a record of the wrong shape gives an empty list, and a bad
// entry is dropped with a warning while the rest are kept.
void from_json(const nlohmann::json& json, SceneLoadingSavedData& data) {
    data.LoadedScenes.clear();
    if (!json.is_object() || !json.contains("LoadedScenes") || !json.at("LoadedScenes").is_array()) return;
    for (const nlohmann::json& scene : json.at("LoadedScenes")) {
        // get would throw on a non-integer, and LoadService would then discard the whole record.
        // The -1 only fills the cast; the is_number_integer test below rejects such an entry
        // whatever -1 means.
        const auto type =
            static_cast<core::SceneType>(scene.is_number_integer() ? scene.get<std::int32_t>() : -1);
        if (!scene.is_number_integer() || !core::SceneTypes::IsDefined(type)) {
            ConsoleLog::LogWarning("SceneLoadingSavedData: unknown scene type " + scene.dump() + " dropped");
            continue;
        }
        data.LoadedScenes.push_back(type);
    }
}

SceneResourceLoadingService::~SceneResourceLoadingService() = default;

void SceneResourceLoadingService::LoadService() {
    // Made only when none was supplied. OnGameEnd saves through this pointer without a check, so
    // it has to be set here.
    if (!_UnsafeDataStorage) _UnsafeDataStorage = std::make_shared<backend::UnsafeDataStorageService>();
    try {
        _SceneLoadingSavedData = _UnsafeDataStorage->LoadData<SceneLoadingSavedData>(SavedDataKey);
    } catch (const nlohmann::json::exception&) {
        // A record this client cannot read starts over rather than stopping the start-up.
        ConsoleLog::LogWarning(std::string(SavedDataKey) + " does not read: starting empty");
        _SceneLoadingSavedData = {};
    }
    _AvailableScenesToLoad.clear();
    // The conditional yields a vector by value, and binding it to a const reference keeps it alive
    // to the end of the function. Without settings it is empty, which leaves out every game scene
    // below.
    const auto& levels = _MatchmakerSettings && _MatchmakerSettings->GameLevelsSettings
                             ? _MatchmakerSettings->GameLevelsSettings->AvailableLevels
                             : std::vector<core::SceneType>{};
    if (_SceneResourcesConfigProvider) {
        for (const SceneResourceConfig& config : _SceneResourcesConfigProvider->Config.Configs) {
            // Only game scenes have to be among the available levels; others, such as a menu, pass
            // regardless.
            if (config.GameScene && std::find(levels.begin(), levels.end(), config.SceneName) == levels.end())
                continue;
            if (Find(config.SceneName)) continue;  // the first entry of a scene holds
            AvailableSceneToLoadDescriptor descriptor;
            descriptor.SceneName = config.SceneName;
            descriptor.GameMap = config.GameScene;
            descriptor.BundleName = config.BundleName;
            descriptor.UsesBundles = config.UseBundles;
            // A scene that needs no bundle counts as cached, and the bundle service is not asked
            // about it.
            descriptor.HasCachedVersionOnStart =
                !config.UseBundles ||
                (_AssetBundleService && _AssetBundleService->BundleHasAnyCachedVersion(config.BundleName));
            // A bundled scene starts as not ready even when a version is cached; only the callback
            // in CacheNextMap changes that.
            descriptor.ReadyToPlay = !config.UseBundles;
            _AvailableScenesToLoad.push_back(std::move(descriptor));
        }
    }
    ConsoleLog::Log("<color=red>service load</color>");
    if (!_SignalBus) return;
    links_ += _SignalBus->Subscribe<&SceneResourceLoadingService::OnSceneLoaded>(this);
    links_ += _SignalBus->Subscribe<&SceneResourceLoadingService::OnGameEnd>(this);
}

void SceneResourceLoadingService::UnloadService() {
    links_.Reset();
}

// The pointer leads into _AvailableScenesToLoad and holds only until LoadService rebuilds that
// list. Null means the scene was not configured or was filtered out.
AvailableSceneToLoadDescriptor* SceneResourceLoadingService::Find(core::SceneType scene) {
    for (auto& descriptor : _AvailableScenesToLoad)
        if (descriptor.SceneName == scene) return &descriptor;
    return nullptr;
}

// Prefers the name given by the scene map and falls back to the name of the enumeration member
// when there is no map or no entry.
std::string SceneResourceLoadingService::FileName(core::SceneType scene) const {
    if (_SceneTypeAccordingMap) {
        if (auto name = _SceneTypeAccordingMap->GetSceneRealName(scene)) return *name;
    }
    return core::SceneTypes::Name(scene);
}

void SceneResourceLoadingService::OnSceneLoaded(const core::LoadedSceneSignal& signal) {
    ConsoleLog::Log(
        rt::Format("<color=red>scene loaded {0}</color>", core::SceneTypes::Name(signal.LoadedSceneType)));
    // Remembered for OnGameEnd, which takes the last loaded scene as the map that was just played.
    _LastLoadedScene = signal.LoadedSceneType;
    if (signal.LoadedSceneType == core::SceneType::Menu) CacheNextMap();
}

// Records a game map the first time a game on it ends. Scenes that are not game maps, and maps
// already in the record, cause no save.
void SceneResourceLoadingService::OnGameEnd(const matchnet::protocol::EndGameSignal&) {
    const AvailableSceneToLoadDescriptor* descriptor = Find(_LastLoadedScene);
    if (!descriptor || !descriptor->GameMap) return;
    auto& loaded = _SceneLoadingSavedData.LoadedScenes;
    if (std::find(loaded.begin(), loaded.end(), _LastLoadedScene) != loaded.end()) return;
    loaded.push_back(_LastLoadedScene);
    _UnsafeDataStorage->SaveData(SavedDataKey, _SceneLoadingSavedData);
}

// Starts the fetch of at most one bundle, and only when every game map that is ready has been
// played to its end. With maps A and B ready and only A in the record, it returns; once a game on
// B has ended, the next arrival in the menu goes on to fetch another.
void SceneResourceLoadingService::CacheNextMap() {
    ConsoleLog::Log(rt::Format("<color=red>load unavailable already loading: {0}</color>",
                               _SceneIsLoading ? "True" : "False"));
    if (_SceneIsLoading) return;
    const auto& loaded = _SceneLoadingSavedData.LoadedScenes;
    // With no ready game map at all, any_of is false and fetching goes ahead.
    const bool notAllGameMapsLoaded =
        std::any_of(_AvailableScenesToLoad.begin(), _AvailableScenesToLoad.end(), [&](const auto& d) {
            return d.GameMap && d.ReadyToPlay &&
                   std::find(loaded.begin(), loaded.end(), d.SceneName) == loaded.end();
        });
    ConsoleLog::Log(std::string("<color=red>notAllGameMapsLoaded</color>") +
                    (notAllGameMapsLoaded ? "True" : "False"));
    if (notAllGameMapsLoaded) return;
    std::vector<AvailableSceneToLoadDescriptor*> waiting;
    for (auto& descriptor : _AvailableScenesToLoad)
        if (descriptor.UsesBundles && !descriptor.ReadyToPlay) waiting.push_back(&descriptor);
    // Scenes with a cached version come first, and the stable sort keeps configuration order
    // within each group: X uncached, Y cached, Z cached becomes Y, Z, X.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto* a, const auto* b) {
        return a->HasCachedVersionOnStart && !b->HasCachedVersionOnStart;
    });
    if (waiting.empty() || !_SignalBus) return;
    AvailableSceneToLoadDescriptor* next = waiting.front();
    // Copied out of the descriptor because the callback may run after the list was rebuilt, when
    // next would dangle; the callback looks the scene up again instead.
    const std::string bundle = next->BundleName;
    const core::SceneType scene = next->SceneName;
    ConsoleLog::Log(rt::Format("<color=red>start cache operation {0} {1}</color>", bundle,
                               core::SceneTypes::Name(scene)));
    // Set before the signal goes out: an answer delivered inside FireSignal clears the flag, and
    // setting it afterwards would block all later fetches.
    _SceneIsLoading = true;
    assets::CacheBundleSignal request;
    request.BundleName = bundle;
    request.CachingPriority = assets::CachingPriority::Low;
    request.TaskCallback = [](const std::shared_ptr<assets::AssetBundleCacheTask>&) {};
    request.Callback = [this, alive = std::weak_ptr<const bool>(alive_), bundle,
                        scene](engine::AssetBundle*) {
        if (!alive.lock()) return;
        ConsoleLog::Log(
            rt::Format("<color=red>{0} {1} cached</color>", bundle, core::SceneTypes::Name(scene)));
        if (AvailableSceneToLoadDescriptor* descriptor = Find(scene)) descriptor->ReadyToPlay = true;
        // Cleared before the call below, which would otherwise return at once. If the scene just
        // made ready is a game map not yet in the record, that call stops the chain until the map
        // has been played; otherwise it moves on to the next bundle.
        _SceneIsLoading = false;
        CacheNextMap();
    };
    _SignalBus->FireSignal(request);
}

// Pairs each ready scene with its bundle's hash; a scene that uses no bundle gets an empty text.
std::vector<std::pair<core::SceneType, std::string>> SceneResourceLoadingService::GetReadyToPlayScenes()
    const {
    std::vector<std::pair<core::SceneType, std::string>> ready;
    for (const auto& descriptor : _AvailableScenesToLoad) {
        if (!descriptor.ReadyToPlay) continue;
        std::string hash;
        if (descriptor.UsesBundles && _AssetBundleService)
            hash = _AssetBundleService->GetBundleHash(descriptor.BundleName).ToString();
        ready.emplace_back(descriptor.SceneName, std::move(hash));
    }
    return ready;
}

// Sends a bundled scene to the bundle service and any other to the scene manager. A scene without
// a descriptor counts as not bundled. On the scene manager path the callback may be empty and also
// runs when no such scene exists, so a caller waiting on it is not left hanging.
void SceneResourceLoadingService::LoadSceneResourceAsync(core::SceneType scene, engine::LoadSceneMode mode,
                                                         std::function<void()> callback) {
    const std::string name = FileName(scene);
    if (const AvailableSceneToLoadDescriptor* descriptor = Find(scene);
        descriptor && descriptor->UsesBundles) {
        if (_AssetBundleService) {
            _AssetBundleService->LoadSceneResourceAsync(descriptor->BundleName, name, true,
                                                        std::move(callback), mode);
        }
        return;
    }
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name, mode);
    if (!operation) {
        // The caller finds no scene of that name and says so.
        ConsoleLog::LogError("Scene \"" + name + "\" is not in the build");
        if (callback) callback();
        return;
    }
    operation->OnCompleted([callback = std::move(callback)](engine::AsyncOperation&) {
        if (callback) callback();
    });
}

// Immediate loading works only for scenes outside bundles; a bundled one throws std::logic_error
// before anything is loaded.
void SceneResourceLoadingService::LoadSceneResource(core::SceneType scene) {
    if (const AvailableSceneToLoadDescriptor* descriptor = Find(scene); descriptor && descriptor->UsesBundles)
        throw std::logic_error("loading immediately from bundle (not async) not implemented yet");
    engine::SceneManager::LoadScene(FileName(scene));
}

}  // namespace fox::services::resources

FOX_TYPE(fox::services::resources::SceneResourceLoadingService)
