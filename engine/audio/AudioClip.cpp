/*
 * Makes clips in code or fills them from JSON, with the same floors either way: length 0 and one
 * channel.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "runtime/Json.h"

namespace fox::engine {

AudioClip* AudioClip::Create(std::string name, float length, int channels) {
    auto* clip = ScriptableObject::CreateInstance<AudioClip>();
    clip->set_name(std::move(name));
    clip->length = std::max(0.0f, length);
    clip->channels = std::max(1, channels);
    return clip;
}

void AudioClip::ReadJson(const nlohmann::json& data) {
    // An absent key keeps the field's current value.
    length = std::max(0.0f, data.value("length", length));
    channels = std::max(1, data.value("channels", channels));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::AudioClip)
