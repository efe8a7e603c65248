/*
 * Declares a scene component that holds track lists and the manager that feeds them to its
 * players. The component shares ownership of the manager, while the manager takes the component by
 * reference during a call and keeps no pointer to it.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"
#include "services/audio/AudioManager.h"

namespace fox::services::audio {

class SceneAudioManager;

// A scene's authored track lists; registers them with the scene audio manager at its first frame.
class SceneAudioData final : public engine::MonoBehaviour {
    FOX_CLASS(SceneAudioData, "FG.Core.Audio.SceneAudioData", engine::MonoBehaviour)
public:
    std::vector<AudioTrackData> AmbientTracks;
    std::vector<AudioTrackData> IdleMusicTracks;
    std::vector<AudioTrackData> BattleMusicTracks;
    // Stays null when the container has no manager registered; the scene's lists are then never
    // registered and OnDestroy does nothing.
    std::shared_ptr<SceneAudioManager> _SceneAudioManager;

    void Start() override;
    void OnDestroy() override;
};

// Plays the registered scenes' ambient tracks as an endless random chain; keeps the music lists.
class SceneAudioManager final : public rt::Object {
    FOX_CLASS(SceneAudioManager, "FG.Core.Audio.SceneAudioManager", rt::Object)
public:
    SceneAudioManager(AudioService* audioService, core::UnityEventProvider* updateProvider);

    void LoadService();
    void Unload() {}
    void Register(const SceneAudioData& data);
    void Unregister(const SceneAudioData& data);

    // References from these three accessors are valid only until LoadService replaces the players.
    AudioManager& Ambient() { return *_AmbientManager; }
    AudioManager& IdleMusic() { return *_IdleMusicManager; }
    AudioManager& BattleMusic() { return *_BattleMusicManager; }

private:
    void MakePlayers();

    // Not owned: it is passed to each new player and must still be valid when LoadService builds
    // them again.
    AudioService* _AudioService;
    engine::Ref<core::UnityEventProvider> _UpdateProvider;
    std::unique_ptr<AudioManager> _AmbientManager;
    std::unique_ptr<AudioManager> _IdleMusicManager;
    std::unique_ptr<AudioManager> _BattleMusicManager;
    AudioManager* _CurrentMusicManager = nullptr;
    bool _InBattle = false;
    float _NextInGameCheckTime = 0.0f;
    float _NextUpdateCheckTime = 0.0f;
};

}  // namespace fox::services::audio
