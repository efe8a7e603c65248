#pragma once

#include <string>
#include <vector>

#include "ui/post-process/PostProcessModule.h"

namespace fox::rendering {

// A one-pass bloom over a copy someone else blurred: sources[0] the frame, sources[1] the blur.
class BloomModule : public ui::PostProcessModule {
    FOX_CLASS(BloomModule, "BloomModule", ui::PostProcessModule)
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/Bloom";

    float Intensity = 0;
    float Threshold = 0;

    std::string ShaderName() const override { return kShaderName; }
    std::shared_ptr<PostProcessModule> CloneModule() const override { return CopyModule(*this); }
    void InitMaterial() override;
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;

private:
    int _BlurTexId = 0;
    int _IntensityId = 0;
    int _ThresholdId = 0;
};

}  // namespace fox::rendering
