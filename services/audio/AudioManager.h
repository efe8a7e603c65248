#pragma once

#include <string>
#include <vector>

#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Event.h"
#include "services/audio/AudioEffect.h"

namespace fox::services::audio {

class AudioService;

struct AudioTrackData {
    std::string TrackName;
    std::int32_t Priority = 0;
};

// Plays its registered tracks one after another in random order, a frame apart, from the shared
// stereo pool; never the same track twice in a row while it has two or more.
class AudioManager {
public:
    AudioManager(AudioService* audioService, core::UnityEventProvider* updateProvider);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void Register(const AudioTrackData& track);
    void Unregister(const AudioTrackData& track);
    void PlayNextTrack();
    void StopCurrentTrack();

    AudioEffect* CurrentEffect() const { return _CurrentEffect.get(); }
    bool Empty() const { return _AudioTrackDataList.empty(); }

private:
    engine::Coroutine PlayNextRoutine();
    void PlayPicked();
    void OnFinished(AudioEffect* effect);
    void Unsubscribe();

    std::vector<AudioTrackData> _AudioTrackDataList;
    engine::Ref<AudioEffect> _CurrentEffect;
    rt::Subscription _Finish;
    engine::Ref<AudioEffect> _Subscribed;
    AudioService* _AudioService;
    engine::Ref<core::UnityEventProvider> _UpdateProvider;
    std::vector<engine::CoroutineHandle> _Routines;
};

}  // namespace fox::services::audio
