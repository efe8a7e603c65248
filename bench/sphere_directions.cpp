// links: fox_match_network fox_bench
// The one-byte direction codec over the shipped set of 224 points: encoding (a ring by latitude, a
// point by yaw) against a brute-force nearest search over every point, and decoding against a plain
// array index, both in the same run over the same seeded directions.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/utils/SphereDistributionConfig.h"

namespace {

using fox::engine::Vector3;
using fox::matchnet::NetworkUtils;
using fox::matchnet::SphereDistributionConfig;

// Both benchmarks hand this number to the timer as the items per run, so it must equal the length
// of the list that SeededDirections builds.
constexpr int kDirections = 1024;

// The list is built on the first call and kept for the whole program, so both benchmarks read the
// same vectors. The fixed seed repeats the draw on each run, and three independent normal
// components favour no direction on the sphere.
const std::vector<Vector3>& SeededDirections() {
    static const std::vector<Vector3> directions = [] {
        std::mt19937 random(157);
        std::normal_distribution<float> gauss;
        std::vector<Vector3> out;
        while (out.size() < kDirections) {
            const Vector3 v(gauss(random), gauss(random), gauss(random));
            // A draw close to zero has no dependable direction and is dropped. The loop goes by
            // the size of the list, so a dropped draw is replaced.
            if (v.magnitude() > 0.01f) out.push_back(v);
        }
        return out;
    }();
    return directions;
}

void BM_EncodeDirection_AgainstNearestSearch(benchmark::State& state) {
    const SphereDistributionConfig& config = SphereDistributionConfig::Instance();
    const std::vector<Vector3>& directions = SeededDirections();
    fox::bench::TimeAgainstBaseline(
        state, kDirections, "allocs_per_direction",
        [&] {
            long long sum = 0;
            for (const Vector3& v : directions) sum += NetworkUtils::EncodeNormalizedVector(v, config);
            return sum;
        },
        [&] {
            long long sum = 0;
            for (const Vector3& d : directions) {
                const Vector3 v = d.normalized();
                std::size_t nearest = 0;
                // The dot product of two unit vectors is at least -1, so the first point replaces
                // this start value.
                float best = -2.0f;
                for (std::size_t p = 0; p < config.GlobalPointArray.size(); ++p) {
                    const float dot = Vector3::Dot(config.GlobalPointArray[p], v);
                    // Between unit vectors the largest dot product means the smallest angle. The
                    // strict comparison keeps the lower index on a tie: 0.2, 0.9, 0.9 gives 1.
                    if (dot > best) best = dot, nearest = p;
                }
                sum += static_cast<long long>(nearest);
            }
            return sum;
        });
}
BENCHMARK(BM_EncodeDirection_AgainstNearestSearch)->UseManualTime();

void BM_DecodeDirection_AgainstArrayIndex(benchmark::State& state) {
    const SphereDistributionConfig& config = SphereDistributionConfig::Instance();
    std::vector<std::uint8_t> bytes;
    // Encoding is done here, before the timed runs, so that they hold decoding alone.
    for (const Vector3& v : SeededDirections())
        bytes.push_back(NetworkUtils::EncodeNormalizedVector(v, config));
    const std::vector<Vector3>& points = config.GlobalPointArray;
    fox::bench::TimeAgainstBaseline(
        state, kDirections, "allocs_per_direction",
        [&] {
            float sum = 0.0f;
            for (const std::uint8_t b : bytes) sum += NetworkUtils::DecodeNormalizedVector(b, config).x;
            // The lambda returns a constant, so without this the compiler could drop the whole
            // loop.
            benchmark::DoNotOptimize(sum);
            return 0LL;
        },
        [&] {
            float sum = 0.0f;
            for (const std::uint8_t b : bytes) sum += points[b].x;
            benchmark::DoNotOptimize(sum);
            return 0LL;
        });
}
BENCHMARK(BM_DecodeDirection_AgainstArrayIndex)->UseManualTime();

}  // namespace
