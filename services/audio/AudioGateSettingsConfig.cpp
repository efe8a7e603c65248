/*
 * Keeps the authored list and a dictionary built from it for lookup by sound id. Reading or
 * enabling the asset rebuilds the dictionary, and a lookup builds it if neither has happened.
 */
#include "services/audio/AudioGateSettingsConfig.h"

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "runtime/Json.h"

namespace fox::services::audio {

AudioGateSettingsConfig& AudioGateSettingsConfig::Instance() {
    auto* asset = engine::Resources::Load<AudioGateSettingsConfig>(ResourcePath);
    if (asset) return *asset;
    static engine::Ref<AudioGateSettingsConfig> fallback;
    // Made again if the held object no longer exists.
    if (!fallback.get()) fallback = engine::ScriptableObject::CreateInstance<AudioGateSettingsConfig>();
    return *fallback.get();
}

void AudioGateSettingsConfig::ReadJson(const nlohmann::json& data) {
    _AudioGatesSettings.clear();
    if (auto it = data.find("_AudioGatesSettings"); it != data.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            _AudioGatesSettings.push_back(
                {entry.value("SoundId", std::string()), entry.value("CropTime", 0.0f)});
        }
    }
    // Forced, because an earlier build would otherwise leave the dictionary on the old list.
    Initialize(true);
}

void AudioGateSettingsConfig::Initialize(bool force) {
    if (_Initialized && !force) return;
    _Initialized = true;
    _GatesDict.clear();
    for (const AudioGateSettings& settings : _AudioGatesSettings) {
        // Duplicate ids are refused, not merged or overwritten.
        if (!_GatesDict.emplace(settings.SoundId, settings).second)
            throw std::invalid_argument("Two audio gate settings for the sound id " + settings.SoundId);
    }
}

const AudioGateSettings* AudioGateSettingsConfig::GetSettings(std::string_view soundId) {
    Initialize(false);
    auto it = _GatesDict.find(soundId);
    // The pointer leads into the dictionary and ends with the next rebuild, so keep a copy
    // instead, as AudioGate does.
    return it == _GatesDict.end() ? nullptr : &it->second;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioGateSettingsConfig)
