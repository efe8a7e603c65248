#pragma once

#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"

namespace fox::services::audio {

class AudioService;

struct TrackAndDelay {
    std::string TrackName;
    float Delay = 0.0f;
};

// Plays a timed sequence of tracks at its own position; each delay counts from the sequence's start.
// The scheduled plays end with the object.
class AudioTrigger final : public engine::MonoBehaviour {
    FOX_CLASS(AudioTrigger, "FG.Core.Audio.AudioTrigger", engine::MonoBehaviour)
public:
    bool _PlayOnAwake = false;
    std::vector<TrackAndDelay> AudioSequence;
    AudioService* _AudioService = nullptr;

    void OnEnable() override;
    void PlaySequence();

private:
    AudioService* Service();
};

}  // namespace fox::services::audio
