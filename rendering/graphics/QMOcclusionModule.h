#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rendering/graphics/BlurModule.h"

namespace fox::rendering {

// Screen-space occlusion at a quarter of the frame with a history picture kept between frames (the
// module's own, given back by CleanUp). Its sample kernel is SSAODistributionConfig's.
class QMOcclusionModule : public ui::PostProcessModule {
    FOX_CLASS(QMOcclusionModule, "QMOcclusionModule", ui::PostProcessModule)
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/QMOcclusion";
    static constexpr int BlurRadius = 2;
    static constexpr float BaseDownsample = 0.25f;
    static constexpr int kHemisphereCount = 128;

    float Intensity = 1;
    float RadiusNear = 3;
    float RadiusFar = 17;

    std::string ShaderName() const override { return kShaderName; }
    // The settings only: the history picture stays the original's.
    std::shared_ptr<PostProcessModule> CloneModule() const override {
        auto copy = std::make_shared<QMOcclusionModule>();
        copy->Intensity = Intensity;
        copy->RadiusNear = RadiusNear;
        copy->RadiusFar = RadiusFar;
        return copy;
    }
    void InitMaterial() override;
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;
    void CleanUp() override;

    // The occlusion of the last frame; null before the first and after CleanUp.
    engine::RenderTexture* History() const { return _OcclusionTexPrev; }

private:
    engine::RenderTexture* _OcclusionTexPrev = nullptr;
    int _CurrentBlurKernelRadius = 0;
    BlurKernel _CurrentBlurKernel;
};

}  // namespace fox::rendering
