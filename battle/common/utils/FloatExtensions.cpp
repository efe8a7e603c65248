/*
 * Converts between flat float arrays and the engine's vectors and quaternions, checking the length
 * before an element is read. The VectorN overloads take out the record's array through ArrayOf and
 * hand it to the plain array overloads, so both kinds of input share one length check. In the
 * other direction ToFloatArray lays out the components and ToVectorN wraps them in a new record.
 */
#include "battle/common/utils/FloatExtensions.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace fox::battle {

namespace {
// operator[] on a vector does no bounds check, so this has to run before the indexing. count is a
// number of elements, not an index: an array of 2 with count 3 throws, an array of 3 passes.
void Need(const std::vector<float>& a, std::size_t count) {
    if (a.size() < count) {
        throw std::out_of_range("Index was outside the bounds of the array (" + std::to_string(a.size()) +
                                " elements, " + std::to_string(count) + " needed).");
    }
}
// The reference points into the record's own array, so it is good only while the record keeps that
// array.
const std::vector<float>& ArrayOf(const shared::protocol::VectorN& v) {
    if (!v.Array) throw std::out_of_range("Index was outside the bounds of the array (no array).");
    return *v.Array;
}
}  // namespace

engine::Vector3 FloatExtensions::ToVector3(const std::vector<float>& a) {
    Need(a, 3);
    return {a[0], a[1], a[2]};
}

engine::Vector2 FloatExtensions::ToVector2(const std::vector<float>& a) {
    Need(a, 2);
    return {a[0], a[1]};
}

engine::Quaternion FloatExtensions::ToQuaternion(const std::vector<float>& a) {
    Need(a, 4);
    return {a[0], a[1], a[2], a[3]};
}

std::vector<float> FloatExtensions::ToFloatArray(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}

std::vector<float> FloatExtensions::ToFloatArray(const engine::Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

std::shared_ptr<shared::protocol::VectorN> FloatExtensions::ToVectorN(const engine::Vector3& v) {
    return std::make_shared<shared::protocol::VectorN>(ToFloatArray(v));
}

std::shared_ptr<shared::protocol::VectorN> FloatExtensions::ToVectorN(const engine::Quaternion& q) {
    return std::make_shared<shared::protocol::VectorN>(ToFloatArray(q));
}

void FloatExtensions::SetVectorN(std::shared_ptr<shared::protocol::VectorN>& target,
                                 const engine::Vector3& v) {
    // A record held elsewhere too, or one with 4 elements, is replaced below instead, so other
    // holders keep their old numbers.
    if (target && target.use_count() == 1 && target->Array && target->Array->size() == 3) {
        std::vector<float>& a = *target->Array;
        a[0] = v.x;
        a[1] = v.y;
        a[2] = v.z;
        return;
    }
    target = ToVectorN(v);
}

engine::Vector3 FloatExtensions::ToVector3(const shared::protocol::VectorN& v) {
    return ToVector3(ArrayOf(v));
}

engine::Quaternion FloatExtensions::ToQuaternion(const shared::protocol::VectorN& v) {
    return ToQuaternion(ArrayOf(v));
}

}  // namespace fox::battle
