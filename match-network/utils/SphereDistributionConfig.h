#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace fox::matchnet {

// Directions on the unit sphere in latitude rings, so that one byte can name a direction. Ring i of
// the N + 2 rings lies at latitude -90 + i * 180 / (N + 1) degrees; its points start at +Z and turn
// towards +X.
struct SphereDistributionConfig {
    struct DistributionLayer {
        std::int32_t StartIndex = 0;
        std::int32_t PointsCount = 0;
    };

    std::int32_t N = 0;
    std::vector<DistributionLayer> DistributionLayers;
    std::vector<engine::Vector3> GlobalPointArray;

    // Rings of about equatorPoints * cos(latitude) points (at least one), at most 256 points in all.
    static SphereDistributionConfig Generate(std::int32_t n, std::int32_t equatorPoints);

    // The distribution the encodings use; the sample one until another is set.
    static const SphereDistributionConfig& Instance();
    static void SetInstance(std::shared_ptr<const SphereDistributionConfig> config);
};

}  // namespace fox::matchnet
