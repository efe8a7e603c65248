#include "match-network/views/SpeedProvider.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::matchnet {

void SpeedProvider::Start() {
    _Previous = transform()->position();
}

void SpeedProvider::Update() {
    const engine::Vector3 position = transform()->position();
    _MovementVector = position - _Previous;
    _Previous = position;
    // A frame that took no time says nothing about the speed: the last one stands.
    const float dt = engine::Time::deltaTime();
    if (dt > 0) _Speed = _MovementVector.magnitude() / dt;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SpeedProvider)
