#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::matchnet {

// Where a synchronised object stands, read and written the way its kind of object needs.
class SyncController {
public:
    virtual ~SyncController() = default;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual void SetPosition(const engine::Vector3& position) = 0;
    virtual engine::Quaternion GetRotation() const = 0;
    virtual void SetRotation(const engine::Quaternion& rotation) = 0;
};

}  // namespace fox::matchnet
