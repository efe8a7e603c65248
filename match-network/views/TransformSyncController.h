/*
 * Implements SyncController over a plain transform, so a holder of the base class can read and
 * place the object without knowing its kind.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "match-network/views/SyncController.h"

namespace fox::matchnet {

// An object without a body: its transform is placed directly.
class TransformSyncController final : public SyncController {
public:
    explicit TransformSyncController(engine::Transform* transform) : _Transform(transform) {}

    engine::Vector3 GetPosition() const override;
    void SetPosition(const engine::Vector3& position) override;
    engine::Quaternion GetRotation() const override;
    void SetRotation(const engine::Quaternion& rotation) override;

private:
    // Tested before each use, so this controller may outlive the transform.
    engine::Ref<engine::Transform> _Transform;
};

}  // namespace fox::matchnet
