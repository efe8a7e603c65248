#pragma once

#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// A point as the item settings store it.
struct Position {
    FOX_STRUCT(Position, "Items.Position")
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    engine::Vector3 ToVector3() const { return engine::Vector3(X, Y, Z); }
};

}  // namespace fox::matchnet
