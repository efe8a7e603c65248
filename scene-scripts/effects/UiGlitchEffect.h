#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fox::scenescripts {

// Writes its glitch values into its image's material every frame, uncached and uncopied: images that
// share a material share the effect, the last one written showing.
class UiGlitchEffect final : public engine::MonoBehaviour {
    FOX_CLASS(UiGlitchEffect, "UiGlitchEffect", engine::MonoBehaviour)
public:
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::RectTransform> _RectTransform;
    engine::Vector2 _GlitchScale{0, 0};
    engine::Vector2 _GlitchPosition{0, 0};
    float _GlitchAlpha = 0;
    engine::Color _BaseColor{0, 0, 0, 0};
    float _ColorRatio = 0;

    // Authoring: the image and rectangle of this object where none is set.
    void OnValidate();
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        remap(_RectTransform);
    }
};

}  // namespace fox::scenescripts
