#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.h"

namespace fox::services::audio {

struct AudioGateSettings {
    std::string SoundId;
    float CropTime = 0.0f;
};

// The crop time of each gated sound id, from the asset "Config/AudioGateSettingsConfig".
class AudioGateSettingsConfig final : public engine::ScriptableObject {
    FOX_CLASS(AudioGateSettingsConfig, "FG.Core.Audio.AudioGateSettingsConfig", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/AudioGateSettingsConfig";

    // The loaded asset, else an empty one made once.
    static AudioGateSettingsConfig& Instance();

    std::vector<AudioGateSettings> _AudioGatesSettings;

    // Null when the sound id has no entry.
    const AudioGateSettings* GetSettings(std::string_view soundId);

    void ReadJson(const nlohmann::json& data) override;
    void OnEnable() override { Initialize(true); }

private:
    void Initialize(bool force);

    std::map<std::string, AudioGateSettings, std::less<>> _GatesDict;
    bool _Initialized = false;
};

}  // namespace fox::services::audio
