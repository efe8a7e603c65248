/*
 * Maps start-up step names to factories that build the tasks for the bundle, audio, analytics,
 * resource and settings services. Entries only describes the work: a task comes into being when
 * its factory is called, and its service is registered and loaded when that task runs. Most
 * services go through the generic register-and-load task; those needing extra registrations, a
 * resource path or a particular container get an entry of their own.
 */
#include "services/startup/ServicesStartupEntries.h"

#include <memory>

#include "battle/startup/GameServiceEntry.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/BaseConfigInitializationTask.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AppsflyerIntegrationService.h"
#include "services/analytics/BattleAnalyticEventsDataAggregatorService.h"
#include "services/analytics/CommonAnalyticsEventDataAggregatorService.h"
#include "services/analytics/FlurryIntegrationService.h"
#include "services/analytics/GameAnalyticsIntegrationService.h"
#include "services/assets/ArsenalBundleCache.h"
#include "services/assets/AssetBundleResourcesService.h"
#include "services/assets/AssetBundleService.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/assets/LoadingProgressService.h"
#include "services/assets/LocalBundlesCachingTask.h"
#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSourcesHolder.h"
#include "services/audio/battle/GameAudioContextService.h"
#include "services/audio/battle/UnitAudioDataGroup.h"
#include "services/audio/music/MatchmakingMusicChangeTask.h"
#include "services/audio/music/MusicAudioService.h"
#include "services/audio/music/MusicPartsAudioService.h"
#include "services/common/heatmap/HeatmapDataCollectorContextService.h"
#include "services/resources/MenuSceneResourcesConfig.h"
#include "services/resources/SceneResourceLoadingTask.h"
#include "services/resources/SceneResourcesConfig.h"
#include "services/settings/InGameUserSettingsService.h"
#include "services/settings/InMenuUserSettingsService.h"
#include "services/settings/StatisticsService.h"

namespace fox::services::startup {

namespace {

// The bundle service, and beside it the arsenal's way of asking it and the scene select's scene list.
class AssetBundleServiceTask final : public core::AutoCompletedTask {
    // A task of its own because one start-up step has to register three things, where the generic
    // Service task handles a single service type.
    FOX_INLINE_CLASS(AssetBundleServiceTask, "Services.Startup.AssetBundleServiceTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(AssetBundleServiceTask, FOX_DEPENDENCY(_Container), FOX_DEPENDENCY(_SignalBus))

protected:
    void AutoCompletedRun() override {
        // Without a container there is nowhere to register, so the step does nothing.
        if (!_Container) return;
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<assets::AssetBundleService>(
            *_Container);
        // Registered under the interface type, so that menu code can ask for IArsenalBundleCache
        // without knowing the services layer's class. The same holds for the scene list below.
        _Container->RegisterInstance<menu::IArsenalBundleCache>(
            std::make_shared<assets::ArsenalBundleCache>(_SignalBus));
        // Receives the container itself, not a ready service, so this step does not have to
        // resolve anything on its behalf.
        _Container->RegisterInstance<menu::ISceneResourcesConfig>(
            std::make_shared<resources::MenuSceneResourcesConfig>(_Container));
    }

private:
    // Both fields are the dependencies named in FOX_DEPENDENCIES; nothing in this class assigns
    // them, so they must be set before the task runs.
    std::shared_ptr<core::Container> _Container;
    std::shared_ptr<core::SignalBus> _SignalBus;
};

// Wraps a service type in a factory for its register-and-load task. T is the only thing that
// varies between such entries, so a service needing constructor arguments or another container
// cannot use it.
template <class T>
backend::startup::TaskFactory Service() {
    // The lambda captures nothing and makes a new task on every call, so the factory can be
    // copied, kept and called again without two runs sharing a task.
    return
        [] { return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<T>>()); };
}

}  // namespace

// Returned by value, so each caller owns its list. The names are the keys of the entries:
// ServicesStartupEntriesTest compares the full set of them, so adding, dropping or renaming an
// entry means changing that test too.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // A side effect beside the list: it happens on every call to Entries, and before any returned
    // factory can be used, so the audio data group is registered ahead of the tasks.
    audio::RegisterUnitAudioDataGroup();
    // A name is only a label and need not match the class behind it: "SceneResourceLoadingService"
    // builds a SceneResourceLoadingTask. Services of the battle go through GameServiceEntry, and
    // the menu's settings service names MenuContainer explicitly, while the plain Service entries
    // leave the container to the task's default.
    return {
        {"AssetBundleService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<AssetBundleServiceTask>()); }},
        {"LoadingProgressService", Service<assets::LoadingProgressService>()},
        {"BundlePrioritizerService", Service<assets::BundlePrioritizerService>()},
        {"AssetBundleResourcesService", Service<assets::AssetBundleResourcesService>()},
        {"load SceneResourcesConfigProvider from Config/SceneResources",
         [] {
             // What gets loaded is decided by ResourcePath, not by the path written in the entry's
             // name; if the resource moves, the constant has to change and the name should be kept
             // in step.
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::BaseConfigInitializationTask<resources::SceneResourcesConfigProvider>>(
                     resources::SceneResourcesConfigProvider::ResourcePath));
         }},
        {"load AudioSourcesHolder from Prefabs/Audio/AudioSources",
         [] {
             // As above, PrefabPath decides which prefab is loaded and the entry's name merely
             // repeats it.
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadTask<audio::AudioSourcesHolder>>(
                     audio::AudioSourcesHolder::PrefabPath));
         }},
        {"AudioMixerService", Service<audio::AudioMixerService>()},
        {"AudioService", Service<audio::AudioService>()},
        {"MusicAudioService", Service<audio::MusicAudioService>()},
        {"MusicPartsAudioService", Service<audio::MusicPartsAudioService>()},
        {"MatchmakingMusicChangeTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<audio::MatchmakingMusicChangeTask>()); }},
        battle::startup::GameServiceEntry<audio::GameAudioContextService>("GameAudioContextService"),
        battle::startup::GameServiceEntry<heatmap::HeatmapDataCollectorContextService>(
            "HeatmapDataCollectorContextService"),
        battle::startup::GameServiceEntry<analytics::BattleAnalyticEventsDataAggregatorService>(
            "BattleAnalyticEventsDataAggregatorService"),
        {"SceneResourceLoadingService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<resources::SceneResourceLoadingTask>()); }},
        // Global, of the back-end list: the integrations before the event builders, the service after the
        // A/B testing and store services.
        {"AppsflyerIntegrationService", Service<analytics::AppsflyerIntegrationService>()},
        {"GameAnalyticsIntegrationService", Service<analytics::GameAnalyticsIntegrationService>()},
        {"FlurryIntegrationService", Service<analytics::FlurryIntegrationService>()},
        {"CommonAnalyticsEventDataAggregatorService",
         Service<analytics::CommonAnalyticsEventDataAggregatorService>()},
        {"AnalyticsService", Service<analytics::AnalyticsService>()},
        // The developer console's statistics report, of the back-end list after the challenges.
        {"StatisticsService", Service<settings::StatisticsService>()},
        {"LocalBundlesCachingTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<assets::LocalBundlesCachingTask>()); }},
        // The user settings panel of the menu and of the battle.
        backend::startup::TaskEntry<
            core::RegisterAndLoadServiceTask<settings::InMenuUserSettingsService, core::MenuContainer>>(
            "InMenuUserSettingsService"),
        battle::startup::GameServiceEntry<settings::InGameUserSettingsService>("InGameUserSettingsService"),
    };
}

}  // namespace fox::services::startup
