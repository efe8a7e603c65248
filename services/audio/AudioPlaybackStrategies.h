#pragma once

#include <cstdint>

#include "services/audio/AudioEffectData.h"

namespace fox::services::audio {

enum class AudioGroupPlaybackType : std::int32_t { OneByOne = 0, Random = 1 };

// Chooses a group's next member from the one chosen last (-1: none yet). The list is not empty.
class IAudioPlaybackStrategy {
public:
    virtual ~IAudioPlaybackStrategy() = default;
    virtual AudioGroupPlaybackType Type() const = 0;
    virtual const AudioEffectData& GetNext(const AudioEffectDataList& list, int current, int& next) const = 0;
};

class OneByOnePlaybackStrategy final : public IAudioPlaybackStrategy {
public:
    AudioGroupPlaybackType Type() const override { return AudioGroupPlaybackType::OneByOne; }
    const AudioEffectData& GetNext(const AudioEffectDataList& list, int current, int& next) const override;
};

// Never the same member twice in a row when there are two or more.
class RandomPlaybackStrategy final : public IAudioPlaybackStrategy {
public:
    AudioGroupPlaybackType Type() const override { return AudioGroupPlaybackType::Random; }
    const AudioEffectData& GetNext(const AudioEffectDataList& list, int current, int& next) const override;
};

}  // namespace fox::services::audio
