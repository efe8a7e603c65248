#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::services::audio {

// Gives the source on its object a random pitch within PitchRange each time it is enabled.
class RandomizePitch final : public engine::MonoBehaviour {
    FOX_CLASS(RandomizePitch, "FG.Core.Audio.RandomizePitch", engine::MonoBehaviour)
public:
    engine::Vector2 PitchRange{1.0f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::AudioSource> _AudioSource;
};

}  // namespace fox::services::audio
