/*
 * Holds three floats, zero by default, recorded as x, y, z under keys 0 to 2; unlike Vector, it
 * derives from rt::Object.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

class Vector3d : public rt::Object {
    FOX_CLASS(Vector3d, "CommonProtocol.Data.Vector3d", rt::Object)
public:
    Vector3d() = default;
    Vector3d(float x, float y, float z) : x(x), y(y), z(z) {}

    float x = 0;
    float y = 0;
    float z = 0;
    FOX_RECORD(Vector3d, FOX_KEY(0, x), FOX_KEY(1, y), FOX_KEY(2, z))
};

}  // namespace fox::shared::protocol
