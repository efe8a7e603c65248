#pragma once

#include "engine/settings/PlayerPrefs.h"

namespace fox::services::audio {

// The player's sound preferences as stored settings. A stored value of the wrong type reads as its
// default; volumes are clamped to 0..1 when saved.
struct PlayerSoundSettings {
    static constexpr const char* IsMusicEnabledKey = "IsMusicEnabled";
    static constexpr const char* IsSoundEnabledKey = "IsSoundEnabled";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SoundVolumeKey = "SoundVolume";

    bool IsMusicEnabled = true;
    bool IsSoundEnabled = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;

    void Save(engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current()) const;
    static PlayerSoundSettings Load(const engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current());
};

}  // namespace fox::services::audio
