#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "services/audio/AudioSourceViews.h"

namespace fox::services::audio {

// The sound of one gameplay event of a weapon.
struct EventWithSound {
    GameplayAudioEventType AudioEvent = GameplayAudioEventType::None;
    std::string SoundId;
    FOX_TUNING(EventWithSound, FOX_TUNING_FIELD(AudioEvent), FOX_TUNING_FIELD(SoundId))
};

// A weapon's sounds by gameplay event; one asset a weapon under "Settings/Audio/Weapons", named
// after the weapon.
class WeaponSoundsMapData final : public core::Settings {
    FOX_CLASS(WeaponSoundsMapData, "GamePlay.Audio.WeaponSoundsMapData", core::Settings)
public:
    static constexpr const char* ResourceFolder = "Settings/Audio/Weapons";

    std::vector<EventWithSound> EventsWithSound;
    FOX_TUNING_ASSET(WeaponSoundsMapData, FOX_TUNING_FIELD(EventsWithSound))

    // The first entry's sound for the event; none without one.
    const EventWithSound* Find(GameplayAudioEventType event) const;
};

// The event's name as log lines write it.
std::string_view GameplayAudioEventName(GameplayAudioEventType event);

}  // namespace fox::services::audio
