#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::services::audio {

// Gives the source on its object a random clip of Clips each time the object is enabled.
class RandomizeClip final : public engine::MonoBehaviour {
    FOX_CLASS(RandomizeClip, "RandomizeClip", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<engine::AudioClip>> Clips;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::AudioSource> _AudioSource;
};

}  // namespace fox::services::audio
