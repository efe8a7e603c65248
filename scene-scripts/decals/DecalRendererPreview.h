#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// What the decal renderers' preview keeps: the renderer and the lightmap scale it set, by the name of
// the renderer's serialized property.
class DecalRendererPreview final : public engine::MonoBehaviour {
    FOX_CLASS(DecalRendererPreview, "DecalRendererPreview", engine::MonoBehaviour)
public:
    engine::Ref<engine::Renderer> _Renderer;
    float _CurrentScale = 0.0f;
    float _ScaleMult = 1.0f;
    float _ForcedScale = 1.0f;
    bool _ForceSet = true;
    bool _SetScale = false;
    std::string M_SCALEINLIGHTMAP = "m_ScaleInLightmap";

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::scenescripts
