#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::services::audio {

// Keeps its object on the pose of a target while one is attached.
class AudioListenerController final : public engine::MonoBehaviour {
    FOX_CLASS(AudioListenerController, "FG.Core.Audio.AudioListenerController", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> Target;

    void Attach(engine::Transform* target) { Target = target; }
    void Detach() { Target = nullptr; }
    void Update() override;
};

}  // namespace fox::services::audio
