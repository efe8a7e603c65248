/*
 * Turns a wheel and switches a particle system from the Space key, skipping either part when its
 * reference is empty.
 */
#include "scene-scripts/test-scenes/WheelsRotate.h"

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::scenescripts {

void WheelsRotate::Start() {
    if (particles) particles->Stop();
}

void WheelsRotate::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (engine::GameObject* wheel = Wheel.get(); wheel && Input::GetKey(KeyCode::Space)) {
        engine::Transform* t = wheel->transform();
        // The step multiplies on the right, so it turns about the wheel's own axis; a `RotPower`
        // of 90 over a 0.5 s frame adds 45 degrees.
        t->set_localRotation(t->localRotation() *
                             engine::Quaternion::AngleAxis(RotPower * engine::Time::deltaTime(), {1, 0, 0}));
    }
    if (engine::ParticleSystem* p = particles.get()) {
        // Play and Stop go out on the key's edges, not on each held frame.
        if (Input::GetKeyDown(KeyCode::Space)) p->Play();
        if (Input::GetKeyUp(KeyCode::Space)) p->Stop();
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::WheelsRotate)
