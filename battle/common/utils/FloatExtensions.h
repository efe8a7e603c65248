#pragma once

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "shared-logic/data/VectorN.h"

namespace fox::battle {

// Between the float arrays and VectorN records the battle data keeps positions and rotations in and
// the engine's vectors and quaternions (x, y, z, w). Reading uses the leading elements and ignores
// the rest; an array that is too short (or a VectorN without one) fails with std::out_of_range.
// ToVectorN always makes a new array; SetVectorN writes into the record in place when nothing else holds
// it, so a value rewritten at every hit keeps its one array.
struct FloatExtensions {
    static engine::Vector3 ToVector3(const std::vector<float>& a);
    static engine::Vector2 ToVector2(const std::vector<float>& a);
    static engine::Quaternion ToQuaternion(const std::vector<float>& a);
    static std::vector<float> ToFloatArray(const engine::Vector3& v);
    static std::vector<float> ToFloatArray(const engine::Quaternion& q);
    static std::shared_ptr<shared::protocol::VectorN> ToVectorN(const engine::Vector3& v);
    static std::shared_ptr<shared::protocol::VectorN> ToVectorN(const engine::Quaternion& q);
    static void SetVectorN(std::shared_ptr<shared::protocol::VectorN>& target, const engine::Vector3& v);
    static engine::Vector3 ToVector3(const shared::protocol::VectorN& v);
    static engine::Quaternion ToQuaternion(const shared::protocol::VectorN& v);
};

}  // namespace fox::battle
