/*
 * Picks a rigidbody or transform controller once in Awake and records the starting pose through
 * it; each Update then blends from that pose toward the followed transform's offset pose.
 */
#include "match-network/views/FollowScript.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/RigidbodySyncController.h"
#include "match-network/views/TransformSyncController.h"

namespace fox::matchnet {

void FollowScript::Awake() {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>())
        _SyncController = std::make_shared<RigidbodySyncController>(body);
    else
        _SyncController = std::make_shared<TransformSyncController>(transform());
    _InitialRot = _SyncController->GetRotation();
    _InitialPos = _SyncController->GetPosition();
}

void FollowScript::Update() {
    if (!_SyncController || !_TransformToFollow) return;
    const engine::Quaternion target = _TransformToFollow->rotation() * engine::Quaternion::Euler(_RotOffset);
    // Rotation goes first because the position offset below is turned by the rotation read back
    // from the controller.
    _SyncController->SetRotation(engine::Quaternion::Lerp(_InitialRot, target, _RotationWeight));
    const engine::Vector3 position =
        _TransformToFollow->position() + _SyncController->GetRotation() * _PosOffset;
    // Blending from the fixed start keeps a partial weight from creeping: x from 2 toward 6 at
    // weight 0.25 stays at 3.
    _SyncController->SetPosition(engine::Vector3::Lerp(_InitialPos, position, _PositionWeight));
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::FollowScript)
