/*
 * Connects scenes' track lists to three players: ambient, idle music and battle music. A
 * SceneAudioData finds the manager in Start, registers its lists, and withdraws them in OnDestroy.
 * Registering starts ambient playback only; the music lists are just filled.
 */
#include "services/audio/SceneAudioManager.h"

#include "core/di/ContainerHolder.h"

namespace fox::services::audio {

void SceneAudioData::Start() {
    // An already assigned manager is kept. The pointer found here is held, so OnDestroy
    // unregisters from the same manager.
    if (!_SceneAudioManager && core::ContainerHolder::Exists()) {
        auto container = core::ContainerHolder::Container();
        if (container->IsRegistred<SceneAudioManager>())
            _SceneAudioManager = container->Resolve<SceneAudioManager>();
    }
    if (_SceneAudioManager) _SceneAudioManager->Register(*this);
}

void SceneAudioData::OnDestroy() {
    if (_SceneAudioManager) _SceneAudioManager->Unregister(*this);
}

SceneAudioManager::SceneAudioManager(AudioService* audioService, core::UnityEventProvider* updateProvider)
    : _AudioService(audioService), _UpdateProvider(updateProvider) {
    MakePlayers();
}

// Builds fresh players, so tracks registered with earlier ones are not carried over. LoadService
// therefore has to run before scenes register.
void SceneAudioManager::MakePlayers() {
    _AmbientManager = std::make_unique<AudioManager>(_AudioService, _UpdateProvider.get());
    _IdleMusicManager = std::make_unique<AudioManager>(_AudioService, _UpdateProvider.get());
    _BattleMusicManager = std::make_unique<AudioManager>(_AudioService, _UpdateProvider.get());
    _CurrentMusicManager = nullptr;
}

void SceneAudioManager::LoadService() {
    MakePlayers();
}

void SceneAudioManager::Register(const SceneAudioData& data) {
    for (const auto& track : data.AmbientTracks) _AmbientManager->Register(track);
    for (const auto& track : data.IdleMusicTracks) _IdleMusicManager->Register(track);
    for (const auto& track : data.BattleMusicTracks) _BattleMusicManager->Register(track);
    _NextInGameCheckTime = 0.0f;
    _NextUpdateCheckTime = 0.0f;
    _InBattle = false;
    // Stopping first makes the next choice come from the list that now includes this scene's
    // tracks.
    _AmbientManager->StopCurrentTrack();
    _AmbientManager->PlayNextTrack();
}

// Removes tracks from the lists but issues no stop of its own.
void SceneAudioManager::Unregister(const SceneAudioData& data) {
    for (const auto& track : data.AmbientTracks) _AmbientManager->Unregister(track);
    for (const auto& track : data.IdleMusicTracks) _IdleMusicManager->Unregister(track);
    for (const auto& track : data.BattleMusicTracks) _BattleMusicManager->Unregister(track);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::SceneAudioManager)

FOX_TYPE(fox::services::audio::SceneAudioData)
