#include "services/startup/ServicesStartupEntries.h"

#include <memory>

#include "core/tasks/generic/BaseConfigInitializationTask.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "services/assets/AssetBundleResourcesService.h"
#include "services/assets/AssetBundleService.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/assets/LoadingProgressService.h"
#include "services/assets/LocalBundlesCachingTask.h"
#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSourcesHolder.h"
#include "services/resources/SceneResourceLoadingTask.h"
#include "services/resources/SceneResourcesConfig.h"

namespace fox::services::startup {

namespace {

template <class T>
backend::startup::TaskFactory Service() {
    return
        [] { return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<T>>()); };
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"AssetBundleService", Service<assets::AssetBundleService>()},
        {"LoadingProgressService", Service<assets::LoadingProgressService>()},
        {"BundlePrioritizerService", Service<assets::BundlePrioritizerService>()},
        {"AssetBundleResourcesService", Service<assets::AssetBundleResourcesService>()},
        {"load SceneResourcesConfigProvider from Config/SceneResources",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::BaseConfigInitializationTask<resources::SceneResourcesConfigProvider>>(
                     resources::SceneResourcesConfigProvider::ResourcePath));
         }},
        {"load AudioSourcesHolder from Prefabs/Audio/AudioSources",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadTask<audio::AudioSourcesHolder>>(
                     audio::AudioSourcesHolder::PrefabPath));
         }},
        {"AudioMixerService", Service<audio::AudioMixerService>()},
        {"AudioService", Service<audio::AudioService>()},
        {"SceneResourceLoadingService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<resources::SceneResourceLoadingTask>()); }},
        {"LocalBundlesCachingTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<assets::LocalBundlesCachingTask>()); }},
    };
}

}  // namespace fox::services::startup
