#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::services::audio {

// The audio settings asset: the mixer the program plays into (its "AudioMixer" member is the
// mixer's resource path).
class AudioSettings final : public engine::ScriptableObject {
    FOX_CLASS(AudioSettings, "FG.Core.Settings.AudioSettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/AudioSettings";

    engine::Ref<engine::AudioMixer> AudioMixer;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::services::audio
