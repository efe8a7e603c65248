#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"
#include "services/audio/AudioEffect.h"
#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioPool.h"
#include "services/audio/AudioSourceData.h"

namespace fox::services::audio {

// Plays tracks by name from the pools: finds the pooled instance, places it, starts it, routes it to
// its mixer group and tracks it until it finishes. A new sound in a context stops the context's last
// one unless that one is uninterrupted. Nothing is created or loaded while playing.
class AudioService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(AudioService, "FG.Core.Audio.AudioService", rt::Object, core::ILoadableService)
    FOX_DEPENDENCIES(AudioService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_AudioMixerService))
public:
    static constexpr const char* ErrorTrack = "AudioError";

    AudioService() = default;
    AudioService(std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<audio::AudioMixerService> mixer);
    ~AudioService() override;

    // Makes the two pool objects (kept across scenes) and puts "AudioError" into the global one.
    void LoadService() override;

    AudioEffect* PlaySound2D(std::string_view trackName, const AudioSourceData* data = nullptr);
    AudioEffect* PlaySound2D(std::int32_t unitId, std::string_view trackName,
                             const AudioSourceData* data = nullptr);
    AudioEffect* PlaySound3D(std::string_view trackName, const engine::Vector3& position,
                             const AudioSourceData* data = nullptr);
    AudioEffect* PlaySound3D(std::int32_t unitId, std::string_view trackName, const engine::Vector3& position,
                             const AudioSourceData* data = nullptr);
    AudioEffect* PlaySound3D(std::int32_t unitId, std::string_view trackName, engine::Transform* parent,
                             const AudioSourceData* data = nullptr);
    // A shared mono (3D) entry at the place, the origin included.
    AudioEffect* PlayMonoSound(std::string_view trackName, const engine::Vector3& position,
                               const AudioSourceData* data = nullptr);
    AudioEffect* PlayMusic(std::string_view trackName) { return PlaySound2D(trackName); }

    // The library's template of the track; an error when there is none.
    AudioEffect* GetTrack(std::string_view trackName, bool isStereo);
    void StopLastTrack(std::string_view context);
    void StopAllTracks();
    void ResetMusicVolumeMultiplier();

    audio::AudioPool* AudioPool() const { return _AudioPool.get(); }
    audio::AudioPool* GlobalAudioPool() const { return _GlobalAudioPool.get(); }
    const std::shared_ptr<audio::AudioMixerService>& AudioMixerService() const { return _AudioMixerService; }
    float MusicVolumeMultiplier() const { return _MusicVolumeMultiplier; }
    // The live instances started and not yet finished.
    std::vector<AudioEffect*> AllPlayingTracks() const;
    AudioEffect* LastPlayingTrack(std::string_view context) const;

    // A pool's new instance reports its finish to the service from now on.
    void Adopt(audio::AudioPool& pool, AudioEffect& instance);

private:
    AudioEffect* Play(AudioEffect* instance, const engine::Vector3& position, engine::Transform* parent,
                      const AudioSourceData* data);
    void OnTrackFinished(AudioEffect* instance);
    void CompactPlayingTracks();
    static bool IsOrigin(const engine::Vector3& position);
    static bool IsIdentityRoot(const engine::Transform* t);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<audio::AudioMixerService> _AudioMixerService;
    engine::Ref<audio::AudioPool> _AudioPool;
    engine::Ref<audio::AudioPool> _GlobalAudioPool;
    std::map<std::string, engine::Ref<AudioEffect>, std::less<>> _LastPlayingTrack;
    std::vector<engine::Ref<AudioEffect>> _AllPlayingTracks;
    float _MusicVolumeMultiplier = 1.0f;
};

}  // namespace fox::services::audio
