#include "match-network/utils/SphereDistributionConfig.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace fox::matchnet {

namespace {

std::shared_ptr<const SphereDistributionConfig>& Current() {
    static std::shared_ptr<const SphereDistributionConfig> config =
        std::make_shared<const SphereDistributionConfig>(SphereDistributionConfig::Generate(10, 32));
    return config;
}

}  // namespace

SphereDistributionConfig SphereDistributionConfig::Generate(std::int32_t n, std::int32_t equatorPoints) {
    if (n < 0 || equatorPoints < 1)
        throw std::invalid_argument("a sphere distribution needs n >= 0 and at least one point per ring");
    SphereDistributionConfig config;
    config.N = n;
    const double step = std::numbers::pi / (n + 1);
    for (std::int32_t i = 0; i < n + 2; ++i) {
        const double latitude = -std::numbers::pi / 2 + i * step;
        const auto count = std::max<std::int32_t>(
            1, static_cast<std::int32_t>(std::lround(equatorPoints * std::cos(latitude))));
        config.DistributionLayers.push_back(
            {static_cast<std::int32_t>(config.GlobalPointArray.size()), count});
        for (std::int32_t k = 0; k < count; ++k) {
            const double angle = 2 * std::numbers::pi * k / count;
            config.GlobalPointArray.emplace_back(static_cast<float>(std::cos(latitude) * std::sin(angle)),
                                                 static_cast<float>(std::sin(latitude)),
                                                 static_cast<float>(std::cos(latitude) * std::cos(angle)));
        }
    }
    // The index travels as one byte.
    if (config.GlobalPointArray.size() > 256)
        throw std::invalid_argument("a sphere distribution holds at most 256 points");
    return config;
}

const SphereDistributionConfig& SphereDistributionConfig::Instance() {
    return *Current();
}

void SphereDistributionConfig::SetInstance(std::shared_ptr<const SphereDistributionConfig> config) {
    if (!config) throw std::invalid_argument("the sphere distribution must not be null");
    Current() = std::move(config);
}

}  // namespace fox::matchnet
