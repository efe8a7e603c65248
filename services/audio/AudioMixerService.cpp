/*
 * Loads the mixer named by the audio settings and indexes its groups by name, so that sources can
 * be routed without searching the mixer. Load has to run first: until then there are no groups,
 * and parameter and snapshot calls only log a warning. Loading again replaces the mixer and
 * rebuilds the index.
 */
#include "services/audio/AudioMixerService.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/settings/records/AudioSettings.h"
#include "engine/resources/Resources.h"

namespace fox::services::audio {

AudioMixerService::AudioMixerService(std::shared_ptr<core::SettingsGameService> settings)
    : _Settings(std::move(settings)) {}

void AudioMixerService::Load() {
    if (!_Settings) {
        // The start-up registers no settings service yet; the one in the container serves when there is one.
        auto container = core::ContainerHolder::Container();
        if (container && container->IsRegistred<core::SettingsGameService>())
            _Settings = container->Resolve<core::SettingsGameService>();
        else {
            // A settings service made here is loaded at once, since nobody else has done it; one
            // from the container is used as it comes.
            _Settings = std::make_shared<core::SettingsGameService>();
            _Settings->Load();
        }
    }
    const auto& mixerPath = _Settings->GetSettings<core::AudioSettings>()->AudioMixer.Path;
    // Cleared first, so that an empty path leaves no mixer from an earlier load behind.
    _AudioMixer = nullptr;
    if (!mixerPath.empty()) _AudioMixer = engine::Resources::Load<engine::AudioMixer>(mixerPath);
    _AudioMixerGroups.clear();
    engine::AudioMixer* mixer = _AudioMixer.get();
    // Also reached when a path is set but nothing could be loaded from it. The group index is
    // already empty by then.
    if (!mixer) {
        core::ConsoleLog::LogError("AudioMixerService: the audio settings name no mixer");
        return;
    }
    // Groups are keyed by bare name: if two share one, the later replaces the earlier.
    for (auto& group : mixer->FindMatchingGroups(""))
        _AudioMixerGroups.insert_or_assign(group->name(), group);
}

void AudioMixerService::SetGroup(engine::AudioSource* source, std::string_view groupName) {
    if (!source) return;
    // Routed there already (an instance replayed): nothing to look up.
    const auto& current = source->outputAudioMixerGroup;
    // The mixer is compared as well as the name, because after a reload a source may still point
    // to a group of the same name in the old mixer.
    if (current && current->audioMixer() == _AudioMixer.get() && current->name() == groupName) return;
    auto it = _AudioMixerGroups.find(groupName);
    if (it != _AudioMixerGroups.end()) {
        source->outputAudioMixerGroup = it->second;
        return;
    }
    // Once per name: a sound of an unknown group may play every frame.
    if (_UnknownGroups.insert(std::string(groupName)).second)
        core::ConsoleLog::LogWarning("AudioMixerService: no mixer group " + std::string(groupName));
}

void AudioMixerService::SetExposedParameter(std::string_view name, float value) {
    engine::AudioMixer* mixer = _AudioMixer.get();
    // A missing mixer and a name the mixer rejects give the same warning, and it is repeated on
    // each call, unlike the one for unknown groups.
    if (!mixer || !mixer->SetFloat(name, value))
        core::ConsoleLog::LogWarning("AudioMixerService: no exposed parameter " + std::string(name));
}

void AudioMixerService::SetSnapshot(std::string_view name, float transitionTime) {
    engine::AudioMixer* mixer = _AudioMixer.get();
    const engine::AudioMixerSnapshot* snapshot = mixer ? mixer->FindSnapshot(name) : nullptr;
    if (!snapshot) {
        core::ConsoleLog::LogWarning("AudioMixerService: no snapshot " + std::string(name));
        return;
    }
    // The mixer can't be null here, since a snapshot is only found through it.
    mixer->TransitionToSnapshot(*snapshot, transitionTime);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioMixerService)
