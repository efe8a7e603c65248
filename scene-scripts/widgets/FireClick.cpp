/*
 * Polls the keyboard once a frame to turn a gun and to start and stop its particles. Either
 * reference may be empty, and its half of the controls then does nothing.
 */
#include "scene-scripts/widgets/FireClick.h"

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::scenescripts {

namespace {

// About the gun's own axis, as the engine's Rotate in local space.
void TurnGunAbout(engine::GameObject* gun, engine::Vector3 axis, float degrees) {
    engine::Transform* t = gun->transform();
    // Multiplying on the right applies the turn in the gun's own, already turned axes; on the left
    // it would be about the parent's.
    t->set_localRotation(t->localRotation() * engine::Quaternion::AngleAxis(degrees, axis));
}

}  // namespace

void FireClick::Start() {
    if (particles) particles->Stop();
}

void FireClick::Update() {
    using engine::Input;
    using engine::KeyCode;
    const float dt = engine::Time::deltaTime();
    if (engine::GameObject* g = gun.get()) {
        const engine::Vector3 right{1, 0, 0}, up{0, 1, 0};
        // Neither speed is negated here, so the directions come from the fields' signs. A speed of
        // 90 over a 0.02 second frame turns 1.8 degrees.
        if (Input::GetKey(KeyCode::W)) TurnGunAbout(g, right, UnRotPower * dt);
        if (Input::GetKey(KeyCode::S)) TurnGunAbout(g, right, RotPower * dt);
        if (Input::GetKey(KeyCode::A)) TurnGunAbout(g, up, UnRotPower * dt);
        if (Input::GetKey(KeyCode::D)) TurnGunAbout(g, up, RotPower * dt);
    }
    if (engine::ParticleSystem* p = particles.get()) {
        if (Input::GetKeyDown(KeyCode::Space)) p->Play();
        if (Input::GetKeyUp(KeyCode::Space)) p->Stop();
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::FireClick)
