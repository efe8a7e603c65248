#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "match-network/utils/SphereDistributionConfig.h"

namespace fox::rendering {

// The authoring side of the direction set the match link sends directions as: generates a set under
// this object (a "Layer_<i>" child a ring, a "Point_<index>" child of scale 0.05 a point), checks the
// mapping on a random direction and saves the set as the shipped asset.
class SphereDistributionGenerator : public engine::MonoBehaviour {
    FOX_CLASS(SphereDistributionGenerator, "Tools.SphereDistribution.SphereDistributionGenerator",
              engine::MonoBehaviour)
public:
    static constexpr float MaxL = 6.2831855f;

    // Rings strictly between the poles, and points on a full great circle.
    std::int32_t N = 5;
    std::int32_t K = 15;
    std::int32_t PointsCount = 0;

    // Destroys the children at once and builds the set of N and K again.
    void Generate();
    // Logs "LayerIndex:{0} PointIndex:{1} LayerStartIndex:{2} GlobalIndex:{3} decoded:{4}" for a random
    // direction, decoded being the in-force codec's byte for the point found; nothing before a
    // generation.
    void Check();
    void Check(engine::Vector3 direction);
    // Puts the set in force for the codec and writes it as "Config/SphereDistributionConfig.json" under
    // the resources root; a set the codec refuses is logged and neither.
    bool SaveToSO();

    const matchnet::SphereDistributionConfig& Distribution() const { return _Distribution; }
    engine::Vector3 DebugRequest() const { return _DebugRequest; }
    engine::Vector3 DebugResult() const { return _DebugResult; }

private:
    matchnet::SphereDistributionConfig _Distribution;
    engine::Vector3 _DebugRequest;
    engine::Vector3 _DebugResult;
};

}  // namespace fox::rendering
