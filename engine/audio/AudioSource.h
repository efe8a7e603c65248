#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };
enum class AudioSourceCurveType { CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3 };

// A sound player as state. Its playback position runs on the unscaled clock at its pitch; a clip
// that does not loop stops being played once the position passes its length. Every start is
// entered in the engine's AudioPlayLog.
class AudioSource final : public Behaviour {
    FOX_CLASS(AudioSource, "Engine.AudioSource", Behaviour)
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // 3D settings: 0 is 2D, 1 fully 3D.
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    float pitch() const { return pitch_; }
    void set_pitch(float pitch);

    // Seconds into the clip.
    float time() const;
    void set_time(float seconds);

    void Play();
    void PlayDelayed(float delay);
    void Stop();
    bool isPlaying() const;

    const AnimationCurve& GetCustomCurve(AudioSourceCurveType type) const;
    void SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve);

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    void Start(double delay);

    float pitch_ = 1.0f;
    bool playing_ = false;
    double started_ = 0.0;   // unscaled time at which the position was `from_`
    float from_ = 0.0f;      // position at `started_`, or the position set while stopped
    bool time_set_ = false;  // a position was set since the last start
    std::array<AnimationCurve, 4> curves_{};
};

}  // namespace fox::engine
