/*
 * Hands a picture and the fade and colour settings to a material, and supplies the per-pixel blend
 * for it. InitMaterial registers Shade as the pass under the shader name, OnProcessImage writes
 * the module's fields into material properties and blits, and Shade reads those properties back
 * for one pixel. The property names are the link between the two sides, so a name changed in one
 * has to change in the other.
 */
#include "rendering/icons/ItemPreviewCombineModule.h"

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace fox::rendering {

namespace {
// 1 on the kept side of an edge, 0 beyond it, a linear ramp of `width` in between.
float CombineFade(float distance, float width) {
    // The ramp lies on the kept side: with width 0.1, distance 0 gives 0, 0.05 gives 0.5 and 0.1
    // or more gives 1. A width of zero gives a hard edge and must not reach the division.
    if (width > 0.0f) return engine::Mathf::Clamp01(distance / width);
    return distance >= 0.0f ? 1.0f : 0.0f;
}
}  // namespace

void ItemPreviewCombineModule::InitMaterial() {
    _AlphaTexField = engine::Shader::PropertyToID("_AlphaTex");
    if (!engine::Graphics::HasShaderPass(kShaderName)) engine::Graphics::SetShaderPass(kShaderName, &Shade);
}

void ItemPreviewCombineModule::OnProcessImage(engine::RenderTexture* destination,
                                              const std::vector<engine::RenderTexture*>& sources) {
    engine::Material& m = *RenderMaterial;
    // Set on each call, null included, so that an alpha picture from an earlier call cannot stay
    // in the material and win over the main picture in Shade.
    m.SetTexture(_AlphaTexField, sources.size() > 1 ? sources[1] : nullptr);
    m.SetFloat("_UpPadding", AlphaPadding.x);
    m.SetFloat("_BottomPadding", AlphaPadding.y);
    m.SetFloat("_UpSmoothness", AlphaSmoothness.x);
    m.SetFloat("_BottomSmoothness", AlphaSmoothness.y);
    m.SetFloat("_SolidColorLerp", UseSolidColor ? 1.0f : 0.0f);
    m.SetColor("_SolidColor", SolidColor);
    engine::Graphics::Blit(sources.empty() ? nullptr : sources[0], destination, &m);
}

engine::Color ItemPreviewCombineModule::Shade(const engine::Material& m, engine::Vector2 uv) {
    // Ids once: the pass runs for every pixel.
    static const int alphaTex = engine::Shader::PropertyToID("_AlphaTex"),
                     mainTex = engine::Shader::PropertyToID("_MainTex"),
                     solidColor = engine::Shader::PropertyToID("_SolidColor"),
                     solidLerp = engine::Shader::PropertyToID("_SolidColorLerp"),
                     upPadding = engine::Shader::PropertyToID("_UpPadding"),
                     upSmoothness = engine::Shader::PropertyToID("_UpSmoothness"),
                     bottomPadding = engine::Shader::PropertyToID("_BottomPadding"),
                     bottomSmoothness = engine::Shader::PropertyToID("_BottomSmoothness");
    const engine::Object* alpha = m.GetTexture(alphaTex);
    // The alpha picture replaces the main one outright, colour included; the two are not mixed.
    const engine::Color picture = engine::Graphics::Sample(alpha ? alpha : m.GetTexture(mainTex), uv);
    const engine::Color solid = m.GetColor(solidColor);
    const float lerp = m.GetFloat(solidLerp);
    // The padding is a v coordinate, not a distance from the top edge. With "_UpPadding" 1 and
    // smoothness 0.2, v = 0.9 gives (1 - 0.9) / 0.2 = 0.5.
    const float top = CombineFade(m.GetFloat(upPadding) - uv.y, m.GetFloat(upSmoothness));
    const float bottom = CombineFade(uv.y - m.GetFloat(bottomPadding), m.GetFloat(bottomSmoothness));
    // The tint touches colour only. Alpha still comes from the picture, so the item keeps its
    // outline under a full solid colour, and the solid colour's own alpha is not used.
    return engine::Color(engine::Mathf::LerpUnclamped(picture.r, solid.r, lerp),
                         engine::Mathf::LerpUnclamped(picture.g, solid.g, lerp),
                         engine::Mathf::LerpUnclamped(picture.b, solid.b, lerp), picture.a * top * bottom);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemPreviewCombineModule)
