#include "services/startup/ServicesStartupEntries.h"

#include <memory>

#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "services/assets/AssetBundleService.h"
#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSourcesHolder.h"

namespace fox::services::startup {

namespace {

template <class TService>
std::pair<std::string, backend::startup::TaskFactory> GlobalServiceEntry(std::string name) {
    return {std::move(name), [] {
                return std::shared_ptr<core::Task>(
                    std::make_shared<core::RegisterAndLoadServiceTask<TService>>());
            }};
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        GlobalServiceEntry<assets::AssetBundleService>("AssetBundleService"),
        {"load AudioSourcesHolder from Prefabs/Audio/AudioSources",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadTask<audio::AudioSourcesHolder>>(
                     audio::AudioSourcesHolder::PrefabPath));
         }},
        GlobalServiceEntry<audio::AudioMixerService>("AudioMixerService"),
        GlobalServiceEntry<audio::AudioService>("AudioService"),
    };
}

}  // namespace fox::services::startup
