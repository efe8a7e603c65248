#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace fox::engine {

class Rigidbody;

// A ball joint with swing and twist limits between its object's body and `connectedBody` (the
// world when none), as ragdoll bones use. Destroying or disabling it frees the bodies.
class CharacterJoint final : public Component {
    FOX_CLASS(CharacterJoint, "Engine.CharacterJoint", Component)
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint& other);
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return connected_.get(); }
    // A connected body was set and has gone since: the joint holds nothing (not the world).
    bool connectedBodyLost() const { return connected_set_ && !connected_; }
    void set_connectedBody(Rigidbody* body);
    // In the object's space.
    Vector3 anchor() const { return anchor_; }
    void set_anchor(const Vector3& v);
    // Limits in degrees.
    float swingLimit() const { return swing_; }
    void set_swingLimit(float degrees);
    float twistLimit() const { return twist_; }
    void set_twistLimit(float degrees);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    Ref<Rigidbody> connected_;
    bool connected_set_ = false;
    Vector3 anchor_{0, 0, 0};
    float swing_ = 40;
    float twist_ = 20;
};

}  // namespace fox::engine
