#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::matchnet {

// The unit's speed meter: how fast its root moved over the last frame, or, for a unit another
// client owns, the speed its stream says.
class SpeedProvider final : public engine::MonoBehaviour {
    FOX_CLASS(SpeedProvider, "SpeedProvider", engine::MonoBehaviour)
public:
    // Whether this client owns the unit's view; set each frame by the network controller.
    bool IsMine = false;

    float Speed() const { return IsMine ? _Speed : _NetworkSpeed; }
    engine::Vector3 MovementVector() const { return _MovementVector; }
    void SetNetworkSpeed(float speed) { _NetworkSpeed = speed; }

    void Start() override;
    void Update() override;

private:
    float _Speed = 0;
    float _NetworkSpeed = 0;
    engine::Vector3 _Previous{0, 0, 0};
    engine::Vector3 _MovementVector{0, 0, 0};
};

}  // namespace fox::matchnet
