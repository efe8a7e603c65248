/*
 * Takes the mixer's resource path from JSON and loads it; an absent or empty path leaves the
 * present AudioMixer reference untouched.
 */
#include "services/audio/AudioSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace fox::services::audio {

void AudioSettings::ReadJson(const nlohmann::json& data) {
    const std::string path = data.value("AudioMixer", std::string());
    if (!path.empty()) AudioMixer = engine::Resources::Load<engine::AudioMixer>(path);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioSettings)
