#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Where the scene is heard from. Headless nothing is heard; its enabled state is what code reads.
class AudioListener final : public Behaviour {
    FOX_CLASS(AudioListener, "Engine.AudioListener", Behaviour)
};

}  // namespace fox::engine
