#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::rendering {

// Authors the occlusion kernel: random offsets in the upper hemisphere, kept apart, their lengths
// remapped by a curve, saved as matrices into SSAODistributionConfig. Nothing in the game runs it.
class SSAODistributionGenerator final : public engine::MonoBehaviour {
    FOX_CLASS(SSAODistributionGenerator, "Tools.SphereDistribution.SSAODistributionGenerator",
              engine::MonoBehaviour)
public:
    // Draws stop here even when fewer points than asked were accepted.
    static constexpr int kMaxDraws = 100000;
    static constexpr float MaxL = 6.2831855f;

    int PointsCount = 128;
    float MinRelativeDistance = 0.1f;
    float MinDot = 0.1f;
    // A sample's length to its new length.
    engine::AnimationCurve DistanceMapping;

    // Replaces the points (and destroys the generator's children) with a new draw.
    void Generate(engine::Random::Generator& random);
    void Generate() { Generate(_Random); }
    // The points as matrices into the config's instance; false when there is none.
    bool SaveToSO() const;

    const std::vector<engine::Vector3>& GlobalPointArray() const { return _GlobalPointArray; }
    // No translation, the rotation of the up axis onto the point, and the point's length as scale.
    static engine::Matrix4x4 PointMatrix(const engine::Vector3& point);

private:
    std::vector<engine::Vector3> _GlobalPointArray;
    engine::Random::Generator _Random;
};

}  // namespace fox::rendering
