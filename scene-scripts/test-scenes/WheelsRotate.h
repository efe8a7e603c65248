#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

// A test vehicle's wheel on the Space key: held, the wheel turns about its own x axis at `RotPower`
// degrees a second and the particles run; stopped at its start.
class WheelsRotate final : public engine::MonoBehaviour {
    FOX_CLASS(WheelsRotate, "WheelsRotate", engine::MonoBehaviour)
public:
    engine::Ref<engine::GameObject> Wheel;
    engine::Ref<engine::ParticleSystem> particles;
    float RotPower = 0.0f;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Wheel);
        remap(particles);
    }
};

}  // namespace fox::scenescripts
