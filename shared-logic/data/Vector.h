#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

// Two-dimensional movement input; a struct record, never nil.
struct Vector {
    FOX_STRUCT(Vector, "CommonProtocol.Data.Vector")
    Vector() = default;
    Vector(float x, float y) : x(x), y(y) {}

    float x = 0;
    float y = 0;
    FOX_RECORD(Vector, FOX_KEY(0, x), FOX_KEY(1, y))
};

}  // namespace fox::shared::protocol
