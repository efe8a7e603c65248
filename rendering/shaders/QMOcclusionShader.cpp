/*
 * Estimates ambient occlusion from brightness alone and then darkens the frame with it, in two
 * image passes run on the CPU. The first pass turns kernel points into texture offsets, compares
 * each texel with its neighbours there and writes the result into one colour channel of its
 * target. The second multiplies the frame by the mean of the three channels. The passes hold no
 * picture between calls: what one frame hands to the next travels through textures set on the
 * material.
 */
#include "rendering/shaders/QMOcclusionShader.h"

#include <algorithm>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
// An offset from a texel in texture coordinates, so 1 is the whole width or height of the source.
struct OcclusionTap {
    float du = 0, dv = 0;
};
}  // namespace

void QMOcclusionShader::Register() {
    // Passes 0 and 1 are installed together, so finding the first is enough; a pass 0 that is
    // already installed is not overwritten.
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    engine::Graphics::SetImagePass(kShaderName, 0, &Occlusion);
    engine::Graphics::SetImagePass(kShaderName, 1, &Composite);
}

void QMOcclusionShader::Occlusion(const engine::Material& m, const engine::RenderTexture* source,
                                  engine::RenderTexture& destination) {
    static const int nearId = engine::Shader::PropertyToID("_OcclusionRadiusNear"),
                     farId = engine::Shader::PropertyToID("_OcclusionRadiusFar"),
                     channelId = engine::Shader::PropertyToID("_OcclusionChannelIndex"),
                     previousId = engine::Shader::PropertyToID("_OcclusionTexPrev");
    // White means fully open, so compositing with this result leaves the frame's colours as they
    // are.
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color(1, 1, 1, 1));
        return;
    }
    const std::vector<engine::Matrix4x4> hemisphere = engine::Shader::GetGlobalMatrixArray("_SSAOHemisphere");
    // The count may not exceed the array's length, as it bounds the index below. At zero the loop
    // doesn't run, so the remainder by count is never taken.
    const int count = std::clamp(engine::Shader::GetGlobalInt("_SSAOHemisphereCount"), 0,
                                 static_cast<int>(hemisphere.size()));
    const int channel = std::clamp(m.GetInt(channelId), 0, 2);
    const float radiusNear = m.GetFloat(nearId), radiusFar = m.GetFloat(farId);
    std::vector<OcclusionTap> taps;
    // With 48 points channel 1 reads points 16 to 31. With 20 points it reads 16 to 19 and then
    // wraps to 0.
    for (int s = 0; s < std::min(count, kSamplesPerFrame); ++s) {
        // A different slice of the kernel for each channel, so three frames see more of it.
        const engine::Vector3 p =
            hemisphere[static_cast<std::size_t>((channel * kSamplesPerFrame + s) % count)].MultiplyVector(
                engine::Vector3::up);
        // The length picks the radius and the components scale it again: a point (0.5, 0, 0) with
        // radii 2 and 10 gives radius 6 and an offset of 3 pixels.
        const float radius = engine::Mathf::Lerp(radiusNear, radiusFar, p.magnitude());
        taps.push_back({p.x * radius / static_cast<float>(source->width()),
                        p.z * radius / static_cast<float>(source->height())});
    }
    const auto* previous = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(previousId));
    shading::ForEachTexel(destination, [&](int, int, float u, float v) {
        const float own = shading::Luminance(shading::SampleBilinear(source, u, v));
        float occluded = 0;
        // Only brighter neighbours count; a darker one adds zero and can't cancel them.
        for (const OcclusionTap& t : taps)
            occluded +=
                std::max(shading::Luminance(shading::SampleBilinear(source, u + t.du, v + t.dv)) - own, 0.0f);
        // A mean excess of 0.1 leaves the texel 0.6 open, and 0.25 or more closes it fully.
        const float open =
            taps.empty() ? 1.0f
                         : 1.0f - engine::Mathf::Clamp01(4.0f * occluded / static_cast<float>(taps.size()));
        shading::Rgba out = previous ? shading::SampleBilinear(previous, u, v) : shading::Rgba{1, 1, 1, 1};
        (channel == 0 ? out.r : channel == 1 ? out.g : out.b) = open;
        out.a = 1;
        return out;
    });
}

void QMOcclusionShader::Composite(const engine::Material& m, const engine::RenderTexture* source,
                                  engine::RenderTexture& destination) {
    static const int occlusionId = engine::Shader::PropertyToID("_OcclusionTex"),
                     intensityId = engine::Shader::PropertyToID("_OcclusionIntensity");
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color());
        return;
    }
    const auto* occlusion = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(occlusionId));
    const float intensity = engine::Mathf::Clamp01(m.GetFloat(intensityId));
    shading::ForEachTexel(destination, [&](int x, int y, float u, float v) {
        shading::Rgba c = shading::NearestTexel(*source, destination, x, y, u, v);
        if (occlusion) {
            const shading::Rgba ao = shading::SampleBilinear(occlusion, u, v);
            // With intensity 0.5 and channels 1, 1 and 0.4 the mean is 0.8, so 0.9 of the colour
            // is kept. Alpha is not scaled.
            const float keep = 1.0f - intensity * (1.0f - (ao.r + ao.g + ao.b) / 3.0f);
            c.r *= keep, c.g *= keep, c.b *= keep;
        }
        return c;
    });
}

}  // namespace fox::rendering
