#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backend/save/UnsafeDataStorageService.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/scenes/ISceneResourceLoadingService.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/assets/AssetBundleService.h"
#include "services/resources/SceneResourcesConfig.h"

namespace fox::services::resources {

// The battle maps on which the player has finished a game, in the order first finished.
struct SceneLoadingSavedData {
    std::vector<core::SceneType> LoadedScenes;
};
void to_json(nlohmann::json& json, const SceneLoadingSavedData& data);
void from_json(const nlohmann::json& json, SceneLoadingSavedData& data);

// One configured scene that is offered.
struct AvailableSceneToLoadDescriptor {
    core::SceneType SceneName = core::SceneType::Loading;
    bool GameMap = false;
    std::string BundleName;
    // Some version of its bundle was cached when the service loaded (true without a bundle).
    bool HasCachedVersionOnStart = true;
    bool UsesBundles = false;
    bool ReadyToPlay = true;
};

// Loads the app's scenes and the bundles' scenes, and unlocks the bundle maps one at a time: each
// menu visit after the player has finished a game on every ready map caches one more bundle map
// (those some version of which was cached first). Only ready maps are offered to the matchmaker.
// Global; main thread.
class SceneResourceLoadingService final : public rt::Object,
                                          public core::ISceneResourceLoadingService,
                                          public core::ILoadableService,
                                          public core::IUnloadableService {
    FOX_CLASS(SceneResourceLoadingService, "FG.Core.SceneResources.SceneResourceLoadingService", rt::Object,
              core::ISceneResourceLoadingService, core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(SceneResourceLoadingService, FOX_DEPENDENCY(_AssetBundleService),
                     FOX_DEPENDENCY(_SceneResourcesConfigProvider), FOX_DEPENDENCY(_UnsafeDataStorage),
                     FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_SceneTypeAccordingMap),
                     FOX_DEPENDENCY(_MatchmakerSettings))
public:
    static constexpr const char* SavedDataKey = "SceneLoadingSavedData";

    ~SceneResourceLoadingService() override;

    void LoadService() override;
    void UnloadService() override;

    void LoadSceneResourceAsync(core::SceneType scene, engine::LoadSceneMode mode,
                                std::function<void()> callback) override;
    std::vector<std::pair<core::SceneType, std::string>> GetReadyToPlayScenes() const override;
    // Loads an app scene at once; a bundle scene cannot load so and throws.
    void LoadSceneResource(core::SceneType scene);

    const std::vector<AvailableSceneToLoadDescriptor>& AvailableScenes() const {
        return _AvailableScenesToLoad;
    }
    const SceneLoadingSavedData& SavedData() const { return _SceneLoadingSavedData; }
    bool SceneIsLoading() const { return _SceneIsLoading; }

private:
    AvailableSceneToLoadDescriptor* Find(core::SceneType scene);
    std::string FileName(core::SceneType scene) const;
    void OnSceneLoaded(const core::LoadedSceneSignal& signal);
    void OnGameEnd(const matchnet::protocol::EndGameSignal& signal);
    void CacheNextMap();

    std::shared_ptr<assets::AssetBundleService> _AssetBundleService;
    std::shared_ptr<SceneResourcesConfigProvider> _SceneResourcesConfigProvider;
    std::shared_ptr<backend::UnsafeDataStorageService> _UnsafeDataStorage;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::SceneTypeAccordingMap> _SceneTypeAccordingMap;
    std::shared_ptr<core::MatchmakerConnectionSettings> _MatchmakerSettings;
    // In configuration order (few entries: a list rather than a map).
    std::vector<AvailableSceneToLoadDescriptor> _AvailableScenesToLoad;
    SceneLoadingSavedData _SceneLoadingSavedData;
    bool _SceneIsLoading = false;
    core::SceneType _LastLoadedScene = core::SceneType::Loading;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::resources
