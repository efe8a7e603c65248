/*
 * Holds the process-wide generator in a function-local static that starts empty: rng() fills it on
 * first use, and Seed() replaces it, ending references taken earlier.
 */
#include "battle/common/containers/RandomUtils.h"

#include <memory>

namespace fox::battle {

namespace {
std::unique_ptr<rt::Random>& Generator() {
    static std::unique_ptr<rt::Random> generator;
    return generator;
}
}  // namespace

rt::Random& RandomUtils::rng() {
    auto& generator = Generator();
    if (!generator) generator = std::make_unique<rt::Random>();
    return *generator;
}

void RandomUtils::Seed(std::int32_t seed) {
    Generator() = std::make_unique<rt::Random>(seed);
}

}  // namespace fox::battle
