#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// The places a scene asks light to be sampled at, as an authoring component keeps them; the lighting
// itself is the scene's baked probes (`LightProbes`).
class LightProbeGroup final : public Behaviour {
    FOX_CLASS(LightProbeGroup, "Engine.LightProbeGroup", Behaviour)
public:
    const std::vector<Vector3>& probePositions() const { return probe_positions_; }
    void set_probePositions(std::vector<Vector3> positions) { probe_positions_ = std::move(positions); }

private:
    std::vector<Vector3> probe_positions_;
};

}  // namespace fox::engine
