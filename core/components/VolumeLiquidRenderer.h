#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Shows how full a liquid container is through its material's "_FillAmount". Each object draws with
// its own copy of the liquid material, so containers of one material fill apart.
class VolumeLiquidRenderer final : public engine::MonoBehaviour {
    FOX_CLASS(VolumeLiquidRenderer, "Nimbus.Rendering.VolumeLiquidRenderer", engine::MonoBehaviour)
public:
    static constexpr const char* FillAmountProperty = "_FillAmount";

    std::shared_ptr<engine::Material> SourceMaterial;
    // The shader's values at fill 0 and at fill 1.
    float _MinFill = 0;
    float _MaxFill = 1;
    float _Fill = 1;
    float _ResultingFill = 0;
    bool _ConfigureMaterial = false;
    bool _LockSourceMaterialConfiguration = true;

    void Awake() override;
    // The fill from 0 (empty) to 1 (full); values outside are held to the ends.
    void SetFill(float fill);

    const std::shared_ptr<engine::Material>& MaterialInstance() const { return _MaterialInstance; }

private:
    std::shared_ptr<engine::Material> _MaterialInstance;
};

}  // namespace fox::core
