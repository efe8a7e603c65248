#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/ColorInterpolatorIncremental.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace fox::matchnet {

// Marks a child of a point that goes dark when the point is switched off.
class ControlPointDisableView final : public core::View {
    FOX_CLASS(ControlPointDisableView, "ControlPointDisableView", core::View)
};

// The two colours of a point's scenery: its glow and its emission.
struct PointColors {
    engine::Color GlowColor;
    engine::Color EmissionColor;
};

// Which material of a point's scenery gets which colour property.
struct MaterialNameParameter {
    MaterialNameParameter(std::string parameterName, std::string materialName);
    std::string ParameterName;
    std::string MaterialName;
    // The point's own copy of the material; made on the view's first frame.
    std::shared_ptr<engine::Material> Material;
    int PropertyId = 0;
};

// One control point of the loaded map: its scenery takes the colour of the side holding it. Every
// renderer of the point that uses a listed material shares one copy per point, so recolouring one
// point never touches another.
class ControlPointLevelView final : public core::ViewsContainer {
    FOX_CLASS(ControlPointLevelView, "GamePlay.ControlPoints.ControlPointLevelView", core::ViewsContainer)
public:
    ControlPointLevelView();

    std::uint8_t Id = 0;
    std::string Name;
    // The radius of the point's trigger volume.
    float Radius = 0.0f;

    PointColors _AllyColor{engine::Color(0.2f, 0.5f, 1, 1), engine::Color(0.2f, 0.5f, 1, 1)};
    PointColors _HostileColor{engine::Color(1, 0.25f, 0.2f, 1), engine::Color(1, 0.25f, 0.2f, 1)};
    PointColors _NeutralColor{engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)};
    PointColors _TargetColor;
    engine::Ref<engine::ParticleSystem> _TestVfx;
    std::vector<engine::Ref<engine::GameObject>> _ViewsToDisable;
    bool _PreviewColors = false;
    std::vector<MaterialNameParameter> _MaterialNameParameter;

    // Who holds the point, as its scenery shows it: +1 the local side, -1 the other, 0 neutral.
    float NormalizedState() const { return _NormalizedState; }
    void SetNormalizedState(float state);
    // Switches the point's scenery off; before the view has woken, on its first frame.
    void LightsOut();
    void PlayVfx(const engine::Color& color);

    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _Renderers; }
    const std::vector<engine::Ref<engine::LensFlare>>& Flares() const { return _Flares; }

    void Awake() override;
    void Start() override;
    void OnPostValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void CopyMaterials();
    void CollectFlares();

    float _NormalizedState = 0.0f;
    std::optional<core::ColorInterpolatorIncremental> _ColorInterpolator;
    bool _isZero = true;
    float _AbsVal = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> _Renderers;
    std::vector<engine::Ref<engine::LensFlare>> _Flares;
    bool _LightsOut = false;
};

}  // namespace fox::matchnet
