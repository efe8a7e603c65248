#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/post-process/PostProcessModule.h"

namespace fox::rendering {

// A Gaussian half-kernel packed for linear sampling: `Iterations` taps a side, the centre
// included; both arrays hold radius + 1 entries, those from `Iterations` on 0.
struct BlurKernel {
    int Iterations = 0;
    std::vector<float> Weights;
    std::vector<float> Offsets;
};

// A blurred copy of a frame: the stronger the blur, the wider the kernel and the smaller the working
// pictures it runs on (a separable blur in two passes).
class BlurModule : public ui::PostProcessModule {
    FOX_CLASS(BlurModule, "BlurModule", ui::PostProcessModule)
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/GaussianBlur";
    static constexpr int MaxRadius = 12;
    static constexpr float MaxDownsample = 0.2f;

    // 0 no blur, 1 the full radius.
    float Intensity = 0;

    std::string ShaderName() const override { return kShaderName; }
    std::shared_ptr<PostProcessModule> CloneModule() const override { return CopyModule(*this); }
    void InitMaterial() override;
    // Blurs sources[0] into the destination.
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;

    // Radius 1 and more.
    static BlurKernel GenerateKernel(int radius);
    // Built on the first request of a radius, then the same kernel.
    const BlurKernel& GetKernel(int radius);

    // The kernel radius and the working pictures' scale of an intensity.
    static int RadiusFor(float intensity);
    static float DownsampleFor(float intensity);

private:
    std::map<int, BlurKernel> _KernelCache;
    int _IterationsId = 0;
    int _WeightId = 0;
    int _OffsetId = 0;
    // The radius whose kernel the material holds; 0 for none.
    int _MaterialRadius = 0;
};

}  // namespace fox::rendering
