#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "match-network/views/SyncController.h"

namespace fox::matchnet {

// An object with a body: it is moved through the physics step, so contacts and triggers see it go.
class RigidbodySyncController final : public SyncController {
public:
    explicit RigidbodySyncController(engine::Rigidbody* rigidbody) : _Rigidbody(rigidbody) {}

    engine::Vector3 GetPosition() const override;
    void SetPosition(const engine::Vector3& position) override;
    engine::Quaternion GetRotation() const override;
    void SetRotation(const engine::Quaternion& rotation) override;

private:
    engine::Ref<engine::Rigidbody> _Rigidbody;
};

}  // namespace fox::matchnet
