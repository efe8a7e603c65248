/*
 * Keeps one set of baked probes per client and blends lighting from it on request. SetBakedProbes
 * replaces the set, the accessors return references into it, and GetInterpolatedProbe reads it for
 * a single position. The batch call runs that same lookup once per position, so its cost grows
 * with positions times probes.
 */
#include "engine/render/LightProbes.h"

#include <stdexcept>

#include "engine/render/RenderSettings.h"
#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
// Index i pairs a place with its lighting. The blend indexes both lists by the probe count, so
// their lengths must stay equal.
struct BakedLightProbes {
    std::vector<Vector3> positions;
    std::vector<SphericalHarmonicsL2> probes;
};
rt::ClientLocal<BakedLightProbes>& CurrentBakedProbes() {
    static auto* baked = new rt::ClientLocal<BakedLightProbes>();  // may be read during static destruction
    return *baked;
}
}  // namespace

void LightProbes::SetBakedProbes(std::vector<Vector3> positions, std::vector<SphericalHarmonicsL2> probes) {
    // Checked before either list is touched, so a mismatch leaves the previous probes in place.
    if (positions.size() != probes.size())
        throw std::invalid_argument("LightProbes: one position per baked probe");
    CurrentBakedProbes()->positions = std::move(positions);
    CurrentBakedProbes()->probes = std::move(probes);
}

const std::vector<Vector3>& LightProbes::positions() {
    return CurrentBakedProbes()->positions;
}

const std::vector<SphericalHarmonicsL2>& LightProbes::bakedProbes() {
    return CurrentBakedProbes()->probes;
}

int LightProbes::count() {
    return static_cast<int>(CurrentBakedProbes()->probes.size());
}

void LightProbes::GetInterpolatedProbe(Vector3 position, const Renderer*, SphericalHarmonicsL2& probe) {
    const BakedLightProbes& baked = *CurrentBakedProbes();
    if (baked.probes.empty()) {
        probe = RenderSettings::ambientProbe();
        return;
    }
    // Two passes over the probes rather than a list of weights: this runs per renderer and frame.
    float total = 0;
    // Sums the inverse squared distances so the second pass can scale the weights to add up to 1.
    // Probes at distances 1 and 2 give 1 + 0.25 = 1.25, hence weights 0.8 and 0.2.
    for (std::size_t i = 0; i < baked.probes.size(); ++i) {
        const float distance = (baked.positions[i] - position).sqrMagnitude();
        // At a probe its own lighting holds, unblended.
        if (distance <= Vector3::kEpsilon * Vector3::kEpsilon) {
            probe = baked.probes[i];
            return;
        }
        total += 1.0f / distance;
    }
    // Drops what the caller left in `probe`, because the loop below adds to it.
    probe = SphericalHarmonicsL2();
    for (std::size_t i = 0; i < baked.probes.size(); ++i) {
        const float weight = 1.0f / (baked.positions[i] - position).sqrMagnitude() / total;
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < SphericalHarmonicsL2::kCoefficients; ++k)
                probe(c, k) += baked.probes[i](c, k) * weight;
    }
}

void LightProbes::CalculateInterpolatedLightAndOcclusionProbes(std::span<const Vector3> positions,
                                                               std::vector<SphericalHarmonicsL2>& lightProbes,
                                                               std::vector<Vector4>& occlusionProbes) {
    lightProbes.assign(positions.size(), SphericalHarmonicsL2());
    occlusionProbes.assign(positions.size(), Vector4(1, 1, 1, 1));
    for (std::size_t i = 0; i < positions.size(); ++i)
        GetInterpolatedProbe(positions[i], nullptr, lightProbes[i]);
}

}  // namespace fox::engine
