/*
 * Copies the target's position and rotation at each Update; without a target the object keeps its
 * last pose.
 */
#include "services/audio/AudioListenerController.h"

namespace fox::services::audio {

void AudioListenerController::Update() {
    engine::Transform* target = Target.get();
    if (!target) return;
    transform()->set_position(target->position());
    transform()->set_rotation(target->rotation());
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioListenerController)
