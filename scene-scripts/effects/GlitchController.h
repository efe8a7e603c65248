#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

// Drives the glitch shader of a 3D renderer on private instances of each of its materials, every
// frame, each material with a seed of its own.
class GlitchController final : public engine::MonoBehaviour {
    FOX_CLASS(GlitchController, "GlitchController", engine::MonoBehaviour)
public:
    engine::Color _Color{1, 1, 1, 1};
    float _Scale = 0;
    float _Speed = 0;
    engine::Color _AdditiveColor{0, 0, 0, 0};
    float _Offset = 0;
    float _Angle = 0;
    float _GlitchRatio = 0;
    engine::Ref<engine::Renderer> _Renderer;

    // Authoring: the renderer of this object where none is set.
    void OnValidate();
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Renderer); }
};

}  // namespace fox::scenescripts
