#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// Swings its object back and forth along world z, 5 either side of where it started, by game time.
class move final : public engine::MonoBehaviour {
    FOX_CLASS(move, "move", engine::MonoBehaviour)
public:
    void Awake() override;
    void Update() override;
    float Time() const { return time; }

private:
    float z = 0.0f;
    float time = 0.0f;
};

}  // namespace fox::scenescripts
