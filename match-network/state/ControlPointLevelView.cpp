/*
 * Tints one control point's scenery by who holds it and can switch marked parts of it off. Awake
 * gathers the objects to switch off; Start copies the listed materials, gives the copies to the
 * renderers and collects the lens flares. SetNormalizedState then blends colours onto those copies
 * and flares. A LightsOut request that finds nothing to switch off is remembered in a flag and
 * repeated by Start.
 */
#include "match-network/state/ControlPointLevelView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/render/Shader.h"

namespace fox::matchnet {

namespace {

// SetNormalizedState compares parameter names with this one: a match takes the emission colour,
// any other name the glow colour.
constexpr const char* kEmissionParameter = "_EmissionColor";

// The result is a reference, so a renderer without a material gets a static string and not a
// temporary.
const std::string& SharedMaterialName(const engine::Renderer& renderer) {
    static const std::string none;
    const auto material = renderer.sharedMaterial();
    return material ? material->name() : none;
}

}  // namespace

// PropertyId is computed from the member, as the argument has been moved from by then. This relies
// on ParameterName being declared before PropertyId in the struct, since members are initialized
// in declaration order.
MaterialNameParameter::MaterialNameParameter(std::string parameterName, std::string materialName)
    : ParameterName(std::move(parameterName)),
      MaterialName(std::move(materialName)),
      PropertyId(engine::Shader::PropertyToID(ParameterName)) {}

ControlPointLevelView::ControlPointLevelView() {
    _MaterialNameParameter.emplace_back(kEmissionParameter, "CheckPoint");
    _MaterialNameParameter.emplace_back("_Color", "CheckPoint_line");
}

// Empty references are dropped first because LightsOut takes an empty list to mean that nothing
// has been gathered yet. Inactive children are included.
void ControlPointLevelView::Awake() {
    core::ViewsContainer::Awake();
    std::erase_if(_ViewsToDisable, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    for (ControlPointDisableView* off : GetComponentsInChildren<ControlPointDisableView>(true))
        _ViewsToDisable.emplace_back(off->gameObject());
}

void ControlPointLevelView::Start() {
    if (!_ColorInterpolator) _ColorInterpolator.emplace();
    CopyMaterials();
    CollectFlares();
    if (_LightsOut) LightsOut();
}

// Works in two passes. The first finds, for each listed name, one renderer that uses the material
// and copies it; the second gives that copy to every renderer whose material has the name. With
// three renderers on "CheckPoint", the first found supplies the source and all three end up
// sharing one copy.
void ControlPointLevelView::CopyMaterials() {
    _Renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        _Renderers.emplace_back(renderer);
    for (MaterialNameParameter& parameter : _MaterialNameParameter) {
        if (parameter.Material) continue;
        auto found = std::find_if(_Renderers.begin(), _Renderers.end(), [&](const auto& r) {
            return r && SharedMaterialName(*r) == parameter.MaterialName;
        });
        if (found == _Renderers.end()) {
            core::ConsoleLog::LogError("Cant find material with name " + parameter.MaterialName);
            // A name that no renderer uses costs only its own entry; the others are still copied.
            continue;
        }
        parameter.Material = std::make_shared<engine::Material>(*(*found)->sharedMaterial());
    }
    for (const auto& renderer : _Renderers) {
        if (!renderer) continue;
        const std::string& name = SharedMaterialName(*renderer);
        auto parameter = std::find_if(_MaterialNameParameter.begin(), _MaterialNameParameter.end(),
                                      [&](const MaterialNameParameter& p) { return p.MaterialName == name; });
        if (parameter == _MaterialNameParameter.end() || !parameter->Material) {
            core::ConsoleLog::LogWarning("Cant get material instance for " + name + " from " +
                                         renderer->name());
            continue;
        }
        // Sets the renderer's material list to this single copy; the match was made on
        // sharedMaterial() alone.
        renderer->set_sharedMaterials({parameter->Material});
    }
}

void ControlPointLevelView::CollectFlares() {
    _Flares.clear();
    for (engine::LensFlare* flare : GetComponentsInChildren<engine::LensFlare>(true))
        _Flares.emplace_back(flare);
}

void ControlPointLevelView::SetNormalizedState(float state) {
    _AbsVal = std::fabs(state);
    // min() is the smallest positive normal float, about 1.2e-38, so this is a test for zero and
    // not a tolerance: 0.001 already counts as held.
    _isZero = _AbsVal < std::numeric_limits<float>::min();
    const PointColors& side = state > 0 ? _AllyColor : _HostileColor;
    if (_isZero) {
        _TargetColor = _NeutralColor;
    } else {
        _TargetColor.EmissionColor =
            engine::Color::Lerp(_NeutralColor.EmissionColor, side.EmissionColor, _AbsVal);
        _TargetColor.GlowColor = engine::Color::Lerp(_NeutralColor.GlowColor, side.GlowColor, _AbsVal);
    }
    // Also created here because a call can come before Start, as from OnPostValidate outside play
    // mode.
    if (!_ColorInterpolator) _ColorInterpolator.emplace();
    // Neutral passes 1 in place of its own 0, so the neutral colour is asked for in full.
    const float fraction = _isZero ? 1.0f : _AbsVal;
    for (const MaterialNameParameter& parameter : _MaterialNameParameter) {
        const engine::Color& target = parameter.ParameterName == kEmissionParameter
                                          ? _TargetColor.EmissionColor
                                          : _TargetColor.GlowColor;
        _ColorInterpolator->Update(parameter.Material.get(), fraction, target, {parameter.PropertyId});
    }
    for (const auto& flare : _Flares)
        if (flare) flare->set_color(_TargetColor.GlowColor);
    _NormalizedState = state;
}

void ControlPointLevelView::LightsOut() {
    if (_ViewsToDisable.empty()) {
        _LightsOut = true;
        return;
    }
    for (const auto& object : _ViewsToDisable)
        if (object) object->SetActive(false);
}

// Applies the stored state again, so that edited colours show outside play mode.
void ControlPointLevelView::OnPostValidate() {
    if (_PreviewColors && !engine::Application::Current().isPlaying()) SetNormalizedState(_NormalizedState);
}

void ControlPointLevelView::PlayVfx(const engine::Color& color) {
    if (!_TestVfx) return;
    engine::ParticleSystem::EmitParams params;
    params.position = _TestVfx->transform()->position();
    params.startColor = color.ToColor32();
    _TestVfx->Emit(params, 1);
}

// Each engine reference kept by this class has to be passed to remap here, so a new Ref member
// needs its own line.
void ControlPointLevelView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(_TestVfx);
    for (auto& object : _ViewsToDisable) remap(object);
    for (auto& renderer : _Renderers) remap(renderer);
    for (auto& flare : _Flares) remap(flare);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ControlPointDisableView)
FOX_TYPE(fox::matchnet::ControlPointLevelView)
