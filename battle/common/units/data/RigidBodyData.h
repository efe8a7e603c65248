#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::battle {

// The rigid body of the unit's root, for the rigid-body movement. Never travels.
class RigidBodyData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(RigidBodyData, "CommonProtocol.Data.RigidBodyData", rt::Object, shared::protocol::IData)
public:
    RigidBodyData() = default;
    explicit RigidBodyData(engine::Rigidbody* rigidbody) : Rigidbody(rigidbody) {}

    engine::Ref<engine::Rigidbody> Rigidbody;
};

}  // namespace fox::battle
