/*
 * Loads the weapon sound maps and keeps them under their asset names, the kind of key
 * UnitAudioController uses to find a weapon's map.
 */
#include "services/audio/gameplay/SoundGameContextService.h"

#include "battle/common/ui/GameUiService.h"
#include "core/di/EngineObjectPtr.h"

namespace fox::services::audio {

void SoundGameContextService::Load() {
    // Emptied first, so a repeated Load keeps no stale map; without a loader the table stays
    // empty. Of two maps with the same name, the later one wins.
    _WeaponSoundsById.clear();
    if (_ResourceLoaderService)
        for (WeaponSoundsMapData* map : _ResourceLoaderService->LoadAllResources<WeaponSoundsMapData>(
                 WeaponSoundsMapData::ResourceFolder))
            _WeaponSoundsById[map->name()] = core::ShareEngineObject(map);
    _SignalListeners.clear();
    for (const auto& listener : _SignalListeners) listener->Update();
}

void SoundGameContextService::Unload() {
    core::GameContextService::Unload();
    for (const auto& listener : _SignalListeners) listener->Dispose();
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::SoundGameContextService)
