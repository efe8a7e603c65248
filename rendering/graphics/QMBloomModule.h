/*
 * Holds the settings and shader property ids of a bloom effect whose picture sizes follow from the
 * constants here.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/post-process/PostProcessModule.h"

namespace fox::rendering {

// The cameras' bloom: the frame's bright part at a quarter, shrunk twice more, grown back and added.
class QMBloomModule : public ui::PostProcessModule {
    FOX_CLASS(QMBloomModule, "QMBloomModule", ui::PostProcessModule)
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/QMBloom";
    static constexpr float BaseDownsample = 0.25f;
    static constexpr int DonwsampleStepCount = 2;
    // Factors of the base size, not of the step before: 0.5 and 0.25 turn a base width of 480 into
    // 240 and 120. The loop reads the first DonwsampleStepCount entries, so that count must not
    // exceed 4.
    static constexpr std::array<float, 4> BlurDownsamples{0.5f, 0.25f, 0.125f, 0.0625f};
    static constexpr std::array<float, 4> BlurDownsampleScales{1, 1, 1, 1};

    float Intensity = 1;
    float Radius = 1;

    std::string ShaderName() const override { return kShaderName; }
    std::shared_ptr<PostProcessModule> CloneModule() const override { return CopyModule(*this); }
    void InitMaterial() override;
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;

private:
    // InitMaterial fills these ids; they are 0 until then.
    int _BloomIntensityId = 0;
    int _SampleScaleId = 0;
    int _BlurTexId = 0;
    std::array<int, DonwsampleStepCount> _BlurTexStepIds{};
};

}  // namespace fox::rendering
