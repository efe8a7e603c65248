#include "rendering/icons/ItemPreviewCombineModule.h"

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace fox::rendering {

namespace {
// 1 on the kept side of an edge, 0 beyond it, a linear ramp of `width` in between.
float CombineFade(float distance, float width) {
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
    const engine::Object* alpha = m.GetTexture("_AlphaTex");
    const engine::Color picture = engine::Graphics::Sample(alpha ? alpha : m.GetTexture("_MainTex"), uv);
    const engine::Color solid = m.GetColor("_SolidColor");
    const float lerp = m.GetFloat("_SolidColorLerp");
    const float top = CombineFade(m.GetFloat("_UpPadding") - uv.y, m.GetFloat("_UpSmoothness"));
    const float bottom = CombineFade(uv.y - m.GetFloat("_BottomPadding"), m.GetFloat("_BottomSmoothness"));
    return engine::Color(engine::Mathf::LerpUnclamped(picture.r, solid.r, lerp),
                         engine::Mathf::LerpUnclamped(picture.g, solid.g, lerp),
                         engine::Mathf::LerpUnclamped(picture.b, solid.b, lerp), picture.a * top * bottom);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemPreviewCombineModule)
