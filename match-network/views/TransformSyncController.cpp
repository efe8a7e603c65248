#include "match-network/views/TransformSyncController.h"

namespace fox::matchnet {

// An object that is gone reads as the origin and is placed nowhere.

engine::Vector3 TransformSyncController::GetPosition() const {
    return _Transform ? _Transform->position() : engine::Vector3{0, 0, 0};
}
void TransformSyncController::SetPosition(const engine::Vector3& position) {
    if (_Transform) _Transform->set_position(position);
}
engine::Quaternion TransformSyncController::GetRotation() const {
    return _Transform ? _Transform->rotation() : engine::Quaternion();
}
void TransformSyncController::SetRotation(const engine::Quaternion& rotation) {
    if (_Transform) _Transform->set_rotation(rotation);
}

}  // namespace fox::matchnet
