/*
 * Feeds one image's glitch values to its material and skips those that have not changed. Start
 * gives the image a copied material, then each Update compares the fields with a cache held by the
 * component and writes cache and material together where they differ. The seed alone is written
 * every frame.
 */
#include "scene-scripts/effects/UiGlitchController.h"

#include <memory>

#include "engine/app/Screen.h"
#include "engine/math/Random.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

namespace {

// The comparison is exact, so even a tiny change is written. The cache is updated along with the
// material, which keeps the two in step for the next frame.
template <class T, class Write>
void PushGlitchValue(T& cached, const T& value, Write&& write) {
    if (cached == value) return;
    cached = value;
    write(value);
}

}  // namespace

// On a 1920 by 1080 screen, a rectangle at (1000, 600) gives (40, 60, 0). A null rectangle counts
// as the world origin and gives (-960, -540, 0).
engine::Vector3 UiGlitchController::ScreenCentredPosition(const engine::RectTransform* rect) {
    const engine::Vector3 world = rect ? rect->transform()->position() : engine::Vector3(0, 0, 0);
    return world - engine::Vector3(static_cast<float>(engine::Screen::width()) / 2.0f,
                                   static_cast<float>(engine::Screen::height()) / 2.0f, 0);
}

void UiGlitchController::OnValidate() {
    if (!_Image) _Image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (!_RectTransform)
        _RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void UiGlitchController::Start() {
    // The effect changes this image alone.
    if (_Image) _Image->set_material(std::make_shared<engine::Material>(*_Image->material()));
}

void UiGlitchController::Update() {
    if (!_Image) return;
    const std::shared_ptr<engine::Material> material = _Image->material();
    if (!material) return;
    // Made on the first frame that has a material; until then PushedCache is empty.
    if (!_PushedCache) _PushedCache.emplace();
    GlitchMaterialPerformanceCache& cache = *_PushedCache;
    engine::Material& m = *material;
    // The position also depends on the screen size, so a resize can cause a write though the
    // rectangle stays put.
    PushGlitchValue(
        cache._Position, ScreenCentredPosition(_RectTransform.get()),
        [&m](const engine::Vector3& p) { m.SetVector("_Position", engine::Vector4(p.x, p.y, p.z, 0)); });
    PushGlitchValue(cache._Scale, _Scale, [&m](float v) { m.SetFloat("_Scale", v); });
    PushGlitchValue(cache._Angle, _Angle, [&m](float v) { m.SetFloat("_Angle", v); });
    PushGlitchValue(cache._Offset, _Offset, [&m](float v) { m.SetFloat("_Offset", v); });
    PushGlitchValue(cache._Speed, _Speed, [&m](float v) { m.SetFloat("_Speed", v); });
    PushGlitchValue(cache._AdditiveColor, _AdditiveColor,
                    [&m](const engine::Color& v) { m.SetColor("_AdditiveColor", v); });
    PushGlitchValue(cache._ColorRatio, _ColorRatio, [&m](float v) { m.SetFloat("_ColorRatio", v); });
    PushGlitchValue(cache._GlitchRatio, _GlitchRatio, [&m](float v) { m.SetFloat("_GlitchRatio", v); });
    PushGlitchValue(cache._ColorMask, _ColorMask, [&m](float v) { m.SetFloat("_ColorMask", v); });
    // Goes around the comparison, as it is drawn anew each frame; the cache only records it.
    cache._Seed = engine::Random::Range(4.0f, 7.0f);
    m.SetFloat("_Seed", cache._Seed);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::UiGlitchController)
