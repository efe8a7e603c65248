#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

// Scrolls a shader by a time of its own, `_DeltaMultiplier` times game time, written into the
// renderer's shared material: every renderer of that material scrolls with the last one written.
class OffsetScrollController final : public engine::MonoBehaviour {
    FOX_CLASS(OffsetScrollController, "OffsetScrollController", engine::MonoBehaviour)
public:
    engine::Ref<engine::Renderer> _Renderer;
    float _DeltaMultiplier = 1;
    float _CurrentTime = 0;

    // Authoring: the renderer of this object where none is set.
    void OnValidate();
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Renderer); }
};

}  // namespace fox::scenescripts
