/*
 * Blurs a picture by copying it into a smaller working texture, running two material passes
 * between a pair of such textures, and copying the result out. Intensity decides both the kernel
 * radius and the working size. Kernels are built once per radius, packed so that one texture read
 * covers two taps, and kept in a cache. The material remembers which radius it was last given, so
 * InitMaterial must clear that mark whenever the material is set up.
 */
#include "rendering/graphics/BlurModule.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/PostProcessShaders.h"

namespace fox::rendering {

namespace {
// The linear-sampling packing: a tap pair becomes one read between them at their weighted centre.
void PackBlurKernel(const std::vector<float>& k, int radius, BlurKernel& kernel) {
    // Counts the reads on one side, centre included: radius 12 gives 6 + 1 = 7, radius 5 gives 3 +
    // 1 = 4.
    const int n = static_cast<int>(std::ceil(static_cast<float>(radius) * 0.5f)) + 1;
    const auto size = static_cast<std::size_t>(radius) + 1;
    kernel.Iterations = n;
    kernel.Weights.assign(size, 0.0f);
    kernel.Offsets.assign(size, 0.0f);
    kernel.Weights[0] = k[0];
    int slot = 1, tap = 1;
    // An odd radius leaves one tap without a partner, so tap 1 is read alone at its exact offset.
    // Radius 5 packs as 0, 1, (2,3), (4,5).
    if (radius % 2 == 1) {
        kernel.Weights[1] = k[1];
        kernel.Offsets[1] = 1;
        slot = 2, tap = 2;
    }
    for (; slot < n; ++slot, tap += 2) {
        const auto t = static_cast<std::size_t>(tap);
        const float sum = k[t] + k[t + 1];
        kernel.Weights[static_cast<std::size_t>(slot)] = sum;
        // The read point leans towards the heavier tap: weights 0.2 and 0.1 at taps 1 and 2 give
        // 0.4 / 0.3, about 1.33.
        kernel.Offsets[static_cast<std::size_t>(slot)] =
            (k[t] * static_cast<float>(tap) + k[t + 1] * static_cast<float>(tap + 1)) / sum;
    }
}
}  // namespace

int BlurModule::RadiusFor(float intensity) {
    // The cast cuts the fraction off: 0.5 gives 6, and an intensity below 1/12 gives 0, which
    // OnProcessImage treats as no blur.
    return static_cast<int>(intensity * static_cast<float>(MaxRadius));
}

float BlurModule::DownsampleFor(float intensity) {
    const float open = 1.0f - intensity;
    // Falls along a square curve from 1 at intensity 0 to MaxDownsample at 1; 0.5 gives 0.25 * 0.8
    // + 0.2 = 0.4.
    return open * open * (1.0f - MaxDownsample) + MaxDownsample;
}

BlurKernel BlurModule::GenerateKernel(int radius) {
    BlurKernel kernel;
    if (radius < 1) return kernel;
    // The last tap sits three sigmas out, where the bell curve has almost died away.
    const float sigma = static_cast<float>(radius) / 3.0f;
    const float twoSigma2 = 2.0f * sigma * sigma;
    const float norm = 1.0f / (6.2831855f * sigma * sigma);
    std::vector<float> k(static_cast<std::size_t>(radius) + 1, 0.0f);
    for (int i = 0; i <= radius; ++i) {
        float sum = 0;
        // The sum over j multiplies every k[i] by the same factor, which the division by the total
        // takes out again.
        for (int j = 0; j <= radius; ++j)
            sum += norm * std::exp(-static_cast<float>(i * i + j * j) / twoSigma2);
        k[static_cast<std::size_t>(i)] = sum;
    }
    float total = k[0];
    // k holds the centre and one side, so the side taps count twice. The mirrored kernel then sums
    // to 1 and the blur keeps the picture's brightness.
    for (int i = 1; i <= radius; ++i) total += 2.0f * k[static_cast<std::size_t>(i)];
    for (float& v : k) v /= total;
    PackBlurKernel(k, radius, kernel);
    return kernel;
}

const BlurKernel& BlurModule::GetKernel(int radius) {
    auto it = _KernelCache.find(radius);
    // Map entries don't move when others are added, so a returned reference outlives later
    // requests.
    if (it == _KernelCache.end()) it = _KernelCache.emplace(radius, GenerateKernel(radius)).first;
    return it->second;
}

void BlurModule::InitMaterial() {
    PostProcessShaders::Register();
    _IterationsId = engine::Shader::PropertyToID("_Iterations");
    _WeightId = engine::Shader::PropertyToID("_Weight");
    _OffsetId = engine::Shader::PropertyToID("_Offset");
    // Makes the next blur upload its kernel again, even for an unchanged radius.
    _MaterialRadius = 0;
}

void BlurModule::OnProcessImage(engine::RenderTexture* destination,
                                const std::vector<engine::RenderTexture*>& sources) {
    engine::RenderTexture* source = sources.empty() ? nullptr : sources[0];
    const int radius = RadiusFor(Intensity);
    const float scale = DownsampleFor(Intensity);
    const int width = source ? static_cast<int>(scale * static_cast<float>(source->width())) : 0;
    const int height = source ? static_cast<int>(scale * static_cast<float>(source->height())) : 0;
    // Nothing to blur (or a picture too small to scale down) passes through.
    if (radius <= 0 || width <= 0 || height <= 0) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const engine::RenderTextureDescriptor working(width, height, engine::RenderTextureFormat::ARGB32, 0);
    engine::RenderTexture* first = engine::RenderTexture::GetTemporary(working);
    engine::RenderTexture* second = engine::RenderTexture::GetTemporary(working);
    first->set_name("BlurRT1");
    second->set_name("BlurRT2");
    const BlurKernel& kernel = GetKernel(radius);
    engine::Material& m = *RenderMaterial;
    // The arrays are copied into the material only when the radius changes: a frame allocates nothing.
    if (_MaterialRadius != radius) {
        m.SetFloat(_IterationsId, static_cast<float>(kernel.Iterations));
        m.SetFloatArray(_WeightId, kernel.Weights);
        m.SetFloatArray(_OffsetId, kernel.Offsets);
        _MaterialRadius = radius;
    }
    // This copy does the shrinking. Passes 0 and 1 then alternate between the textures, as a pass
    // can't read the one it writes, and the result ends up back in first.
    engine::Graphics::Blit(source, first);
    engine::Graphics::Blit(first, second, &m, 0);
    engine::Graphics::Blit(second, first, &m, 1);
    engine::Graphics::Blit(first, destination);
    engine::RenderTexture::ReleaseTemporary(first);
    engine::RenderTexture::ReleaseTemporary(second);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::BlurModule)
