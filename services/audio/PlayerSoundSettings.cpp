/*
 * Writes the sound preferences to the player prefs and reads them back under the same keys, with
 * everything on and at full volume when nothing is stored.
 */
#include "services/audio/PlayerSoundSettings.h"

#include <algorithm>
#include <cmath>

namespace fox::services::audio {

namespace {

// NaN needs its own case because std::clamp would return it unchanged.
float ClampedSoundVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void PlayerSoundSettings::Save(engine::PlayerPrefs& prefs) const {
    prefs.SetInt(IsMusicEnabledKey, IsMusicEnabled ? 1 : 0);
    prefs.SetInt(IsSoundEnabledKey, IsSoundEnabled ? 1 : 0);
    prefs.SetFloat(MusicVolumeKey, ClampedSoundVolume(MusicVolume));
    prefs.SetFloat(SoundVolumeKey, ClampedSoundVolume(SoundVolume));
    prefs.Flush();
}

PlayerSoundSettings PlayerSoundSettings::Load(const engine::PlayerPrefs& prefs) {
    PlayerSoundSettings s;
    // Only a stored 1 means enabled; 0, 2 or -1 all read as off.
    s.IsMusicEnabled = prefs.GetInt(IsMusicEnabledKey, 1) == 1;
    s.IsSoundEnabled = prefs.GetInt(IsSoundEnabledKey, 1) == 1;
    s.MusicVolume = prefs.GetFloat(MusicVolumeKey, 1.0f);
    s.SoundVolume = prefs.GetFloat(SoundVolumeKey, 1.0f);
    return s;
}

}  // namespace fox::services::audio
