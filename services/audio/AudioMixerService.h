#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/contexts/ILoadableService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::services::audio {

// The engine's mixer of the audio settings asset: its groups by name, its exposed parameters and
// snapshots. Names the mixer lacks are logged and change nothing.
class AudioMixerService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(AudioMixerService, "FG.Core.Audio.AudioMixerService", rt::Object, core::ILoadableService)
public:
    AudioMixerService() = default;
    explicit AudioMixerService(std::shared_ptr<core::SettingsGameService> settings);

    void LoadService() override { Load(); }
    void Load();
    void Unload() {}

    // Routes the source into the named group, else leaves its output as authored.
    void SetGroup(engine::AudioSource* source, std::string_view groupName);
    void SetExposedParameter(std::string_view name, float value);
    void SetSnapshot(std::string_view name, float transitionTime);

    engine::AudioMixer* Mixer() const { return _AudioMixer.get(); }

private:
    std::shared_ptr<core::SettingsGameService> _Settings;
    engine::Ref<engine::AudioMixer> _AudioMixer;
    std::map<std::string, std::shared_ptr<engine::AudioMixerGroup>, std::less<>> _AudioMixerGroups;
    std::set<std::string, std::less<>> _UnknownGroups;
};

}  // namespace fox::services::audio
