#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "match-network/views/SyncController.h"

namespace fox::matchnet {

// Keeps its object at an offset pose of another object, moved through the body when it has one.
// The weights blend from the pose the object had when it was first activated.
class FollowScript : public engine::MonoBehaviour {
    FOX_CLASS(FollowScript, "FollowScript", engine::MonoBehaviour)

public:
    engine::Ref<engine::Transform> _TransformToFollow;
    engine::Vector3 _PosOffset{0, 0, 0};
    engine::Vector3 _RotOffset{5.674f, -95.0f, 101.0f};
    float _PositionWeight = 1.0f;
    float _RotationWeight = 1.0f;

    const SyncController* syncController() const { return _SyncController.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    // Shared only so that copies stay copyable; each copy makes its own on activation.
    std::shared_ptr<SyncController> _SyncController;
    engine::Quaternion _InitialRot = engine::Quaternion::identity;
    engine::Vector3 _InitialPos{0, 0, 0};
};

}  // namespace fox::matchnet
