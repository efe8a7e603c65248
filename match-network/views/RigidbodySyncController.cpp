#include "match-network/views/RigidbodySyncController.h"

namespace fox::matchnet {

// An object that is gone reads as the origin and is moved nowhere.

engine::Vector3 RigidbodySyncController::GetPosition() const {
    return _Rigidbody ? _Rigidbody->position() : engine::Vector3{0, 0, 0};
}
void RigidbodySyncController::SetPosition(const engine::Vector3& position) {
    if (_Rigidbody) _Rigidbody->MovePosition(position);
}
engine::Quaternion RigidbodySyncController::GetRotation() const {
    return _Rigidbody ? _Rigidbody->rotation() : engine::Quaternion();
}
void RigidbodySyncController::SetRotation(const engine::Quaternion& rotation) {
    if (_Rigidbody) _Rigidbody->MoveRotation(rotation);
}

}  // namespace fox::matchnet
