#include "services/startup/ServicesStartupEntries.h"

#include <memory>

#include "core/tasks/generic/BaseConfigInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "services/assets/AssetBundleResourcesService.h"
#include "services/assets/AssetBundleService.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/assets/LoadingProgressService.h"
#include "services/assets/LocalBundlesCachingTask.h"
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
        {"SceneResourceLoadingService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<resources::SceneResourceLoadingTask>()); }},
        {"LocalBundlesCachingTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<assets::LocalBundlesCachingTask>()); }},
    };
}

}  // namespace fox::services::startup
