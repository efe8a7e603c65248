#pragma once

#include "engine/audio/AudioReverbFilter.h"
#include "services/audio/BaseCustomDistanceFunction.h"

namespace fox::services::audio {

// Makes sure its sound object carries a reverb filter; the filter keeps its authored values.
class ReverbFilterFunction final : public BaseCustomDistanceFunction<engine::AudioReverbFilter> {
    FOX_CLASS(ReverbFilterFunction, "ReverbFilterFunction",
              BaseCustomDistanceFunction<engine::AudioReverbFilter>)
public:
    float _Min = 0.0f;
    float _Max = 1.0f;

protected:
    void OnUpdate(float ratio, engine::AudioReverbFilter& filter) override;
};

}  // namespace fox::services::audio
