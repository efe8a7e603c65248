#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

class WindWaveSettings;

// Publishes the wind waves of the drivers on its object and below as global arrays of four slots (the
// size the shaders read): a driver's amplitude, length, steepness, negated speed and horizontal
// direction, the neutral wave in the slots without one.
class WindSettings final : public engine::MonoBehaviour {
    FOX_CLASS(WindSettings, "QM.Rendering.WindSettings", engine::MonoBehaviour)
public:
    static constexpr int MaxWaves = 4;

    bool Refresh = false;
    bool _Initialized = false;
    std::shared_ptr<engine::Material> _Material;
    engine::Ref<engine::MeshRenderer> _MeshRenderer;
    std::vector<engine::Ref<WindWaveSettings>> _WaveDrivers;

    void Start() override { RefreshWaveData(); }
    // The editor's change of a value, and a change of its children.
    void OnValidate() { RefreshWaveData(); }
    void OnTransformChildrenChanged() { RefreshWaveData(); }
    void RefreshWaveData();
};

// One wind wave; its object's forward axis is the wave's direction.
class WindWaveSettings final : public engine::MonoBehaviour {
    FOX_CLASS(WindWaveSettings, "QM.Rendering.WindWaveSettings", engine::MonoBehaviour)
public:
    float Amplitude = 0;
    float Length = 0;
    float Speed = 0;
    float Steepness = 0;

    // Editing a wave refreshes the wind above it.
    void OnValidate();
};

}  // namespace fox::core
