#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::scenescripts {

// How far a linked transform sits from what it follows.
struct LinkedTransformOffset {
    LinkedTransformOffset(engine::Vector3 positionOffset, engine::Quaternion rotationOffset)
        : PositionOffset(positionOffset), RotationOffset(rotationOffset) {}

    engine::Vector3 PositionOffset;
    engine::Quaternion RotationOffset;
};

}  // namespace fox::scenescripts
