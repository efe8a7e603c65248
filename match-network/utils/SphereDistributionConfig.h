#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"

namespace fox::matchnet {

// Directions on the unit sphere in latitude rings, so that one byte can name a direction. Ring i of
// the N + 2 rings lies at latitude -90 + i * 180 / (N + 1) degrees, from the south pole up; its points
// start at +Z and turn towards +X.
struct SphereDistributionConfig {
    struct DistributionLayer {
        std::int32_t PointsCount = 0;
        std::int32_t StartIndex = 0;
    };

    // Where a direction falls: its ring, its place in the ring, the ring's first index and its own.
    struct Location {
        std::int32_t LayerIndex = 0;
        std::int32_t PointIndex = 0;
        std::int32_t LayerStartIndex = 0;
        std::int32_t GlobalIndex = 0;
    };

    // The shipped asset: {"_N", "_K", "_DistributionLayers": [{"PointsCount", "StartIndex"}],
    // "_GlobalPointArray": [[x, y, z]]}.
    static constexpr const char* ResourcePath = "Config/SphereDistributionConfig";
    // The index travels as one byte.
    static constexpr std::size_t MaxPoints = 256;
    // The shipped set's rings between the poles and points on a great circle.
    static constexpr std::int32_t ShippedN = 10;
    static constexpr std::int32_t ShippedK = 32;

    std::int32_t N = 0;
    std::int32_t K = 0;
    std::vector<DistributionLayer> DistributionLayers;
    std::vector<engine::Vector3> GlobalPointArray;

    // In single precision, ring counts rounded half to even (at +-60 degrees of N 5, K 15 the ring
    // radius is 0.49999994, so 7 points, not 8); at least one point a ring. No rings for n < 0 (n = -1
    // would put one at a latitude step of 180 / 0 degrees). Not bounded: Validate says if it serves.
    static SphereDistributionConfig Generate(std::int32_t n, std::int32_t k);

    // std::invalid_argument, saying why, for a set the one-byte codec cannot use: above MaxPoints
    // points, N below 0, or rings that do not cover the point list one after another.
    void Validate() const;
    // The asset's form, validated; std::invalid_argument for a member missing or of the wrong form.
    static SphereDistributionConfig FromJson(const nlohmann::json& data);
    // The asset's text: a ring or a point a line, so that a change of the set reads as a diff, each
    // coordinate in the fewest digits that read back as the same float.
    std::string ToJsonText() const;

    // The ring by latitude, the point by yaw, wrapping to the ring's first point near 360 degrees. A
    // set without rings places everything at 0.
    Location Locate(engine::Vector3 direction) const;

    // The set the codec uses: the shipped one (generated until LoadInstance reads the asset).
    static const SphereDistributionConfig& Instance();
    // Validates first: a refused set leaves the one in force.
    static void SetInstance(std::shared_ptr<const SphereDistributionConfig> config);
    // Puts the current engine's asset at ResourcePath in force; false, with a logged error and the set
    // in force kept, when it is missing or refused.
    static bool LoadInstance();
};

}  // namespace fox::matchnet
