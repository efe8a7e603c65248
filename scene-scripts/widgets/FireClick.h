#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

// A test scene's gun on the keyboard: W and S tilt it about its x axis, A and D turn it about its y
// axis (degrees a second, `UnRotPower` one way and `RotPower` the other), Space held fires its
// particles.
class FireClick final : public engine::MonoBehaviour {
    FOX_CLASS(FireClick, "FireClick", engine::MonoBehaviour)
public:
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::GameObject> gun;
    float RotPower = 0.0f;
    float UnRotPower = 0.0f;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(particles);
        remap(gun);
    }
};

}  // namespace fox::scenescripts
