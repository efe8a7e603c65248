#include "engine/render/LightProbes.h"

#include <utility>

#include "engine/render/RenderSettings.h"
#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
rt::ClientLocal<std::vector<LightProbes::Probe>>& CurrentProbes() {
    static auto* probes = new rt::ClientLocal<std::vector<LightProbes::Probe>>();  // read late, as above
    return *probes;
}
}  // namespace

void LightProbes::SetBakedProbes(std::vector<Probe> probes) {
    CurrentProbes().Get() = std::move(probes);
}

const std::vector<LightProbes::Probe>& LightProbes::bakedProbes() {
    return CurrentProbes().Get();
}

void LightProbes::GetInterpolatedProbe(const Vector3& position, const Renderer*,
                                       SphericalHarmonicsL2& probe) {
    const std::vector<Probe>& probes = bakedProbes();
    if (probes.empty()) {
        probe = RenderSettings::ambientProbe();
        return;
    }
    const Probe* nearest = &probes.front();
    float best = (nearest->position - position).sqrMagnitude();
    for (const Probe& p : probes) {
        const float d = (p.position - position).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = &p;
        }
    }
    probe = nearest->coefficients;
}

}  // namespace fox::engine
