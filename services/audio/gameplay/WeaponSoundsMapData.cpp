/*
 * Looks up a weapon's sound entry by event and gives events their names for the log.
 */
#include "services/audio/gameplay/WeaponSoundsMapData.h"

namespace fox::services::audio {

// Entries are searched in list order, so a second entry for the same event is never reached. The
// result points into EventsWithSound and is valid only while that vector is unchanged.
const EventWithSound* WeaponSoundsMapData::Find(GameplayAudioEventType event) const {
    for (const EventWithSound& entry : EventsWithSound)
        if (entry.AudioEvent == event) return &entry;
    return nullptr;
}

std::string_view GameplayAudioEventName(GameplayAudioEventType event) {
    switch (event) {
        case GameplayAudioEventType::None: return "None";
        case GameplayAudioEventType::Footsteps: return "Footsteps";
        case GameplayAudioEventType::GunShoot: return "GunShoot";
        case GameplayAudioEventType::GunReload: return "GunReload";
        case GameplayAudioEventType::GunUp: return "GunUp";
        case GameplayAudioEventType::GunDrop: return "GunDrop";
        case GameplayAudioEventType::GunToAim: return "GunToAim";
        case GameplayAudioEventType::GunFromAim: return "GunFromAim";
    }
    // Reached by a value outside the listed enumerators, such as a bad number cast to the type.
    return "Unknown";
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::WeaponSoundsMapData)
