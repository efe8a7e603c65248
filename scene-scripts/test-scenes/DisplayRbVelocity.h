#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// Shows its object's body velocity in the inspector, copied every frame.
class DisplayRbVelocity final : public engine::MonoBehaviour {
    FOX_CLASS(DisplayRbVelocity, "DisplayRbVelocity", engine::MonoBehaviour)
public:
    engine::Vector3 Velocity;

    void Update() override {
        if (auto* body = GetComponent<engine::Rigidbody>()) Velocity = body->velocity();
    }
};

}  // namespace fox::scenescripts
