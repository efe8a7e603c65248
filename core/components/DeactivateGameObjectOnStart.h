#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Switches its object off when it starts, so an object left on for editing is off at run time.
class DeactivateGameObjectOnStart final : public engine::MonoBehaviour {
    FOX_CLASS(DeactivateGameObjectOnStart, "CorvidLib.Utils.DeactivateGameObjectOnStart",
              engine::MonoBehaviour)
public:
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace fox::core
