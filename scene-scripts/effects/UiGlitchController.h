#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fox::scenescripts {

// The glitch values last written to a material; all zero until written.
struct GlitchMaterialPerformanceCache {
    engine::Vector3 _Position{0, 0, 0};
    float _Scale = 0;
    float _Angle = 0;
    float _Offset = 0;
    float _Speed = 0;
    engine::Color _AdditiveColor{0, 0, 0, 0};
    float _ColorRatio = 0;
    float _GlitchRatio = 0;
    float _ColorMask = 0;
    float _Seed = 0;
};

// Drives the glitch shader of one interface image on a private copy of its material. A value is
// written only when it changed since the last write, so an idle effect leaves the material clean but
// for its seed; as the cache starts at zero, a value that is zero from the first frame is never
// written and the material keeps its own.
class UiGlitchController final : public engine::MonoBehaviour {
    FOX_CLASS(UiGlitchController, "UiGlitchController", engine::MonoBehaviour)
public:
    float _Scale = 0;
    float _Speed = 0;
    engine::Color _AdditiveColor{0, 0, 0, 0};
    float _Offset = 0;
    float _Angle = 0;
    float _ColorRatio = 0;
    float _GlitchRatio = 0;
    float _ColorMask = 0;
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::RectTransform> _RectTransform;

    // The rectangle's world position from the screen's centre, as the glitch shaders take it.
    static engine::Vector3 ScreenCentredPosition(const engine::RectTransform* rect);

    // Authoring: the image and rectangle of this object where none is set.
    void OnValidate();
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        remap(_RectTransform);
    }

    const std::optional<GlitchMaterialPerformanceCache>& PushedCache() const { return _PushedCache; }

private:
    std::optional<GlitchMaterialPerformanceCache> _PushedCache;
};

}  // namespace fox::scenescripts
