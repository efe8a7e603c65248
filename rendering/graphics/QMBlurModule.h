#pragma once

#include <memory>

#include "rendering/graphics/BlurModule.h"

namespace fox::rendering {

// A blur of two strengths, one per pass index (0, else any other), over an inner BlurModule.
class QMBlurModule : public ui::PostProcessModule {
    FOX_CLASS(QMBlurModule, "QMBlurModule", ui::PostProcessModule)
public:
    float IntensityPass0 = 0.2f;
    float IntensityPass1 = 0.2f;
    int PassIndex = 0;

    std::string ShaderName() const override { return BlurModule::kShaderName; }
    // A new inner module each time the material is made.
    void InitMaterial() override { _BlurModule = std::make_shared<BlurModule>(); }
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;

    const BlurModule* Inner() const { return _BlurModule.get(); }

private:
    std::shared_ptr<BlurModule> _BlurModule;
};

}  // namespace fox::rendering
