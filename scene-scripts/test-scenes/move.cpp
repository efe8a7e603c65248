/*
 * Adds a sine of the summed frame time to the world z kept at Awake.
 */
#include "scene-scripts/test-scenes/move.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::scenescripts {

void move::Awake() {
    z = transform()->position().z;
}

void move::Update() {
    time += engine::Time::deltaTime();
    const engine::Vector3 at = transform()->position();
    // Offsetting from the kept z stops the swings from adding up; x and y are read afresh, so
    // other movement survives.
    transform()->set_position({at.x, at.y, z + 5.0f * std::sin(time)});
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::move)
