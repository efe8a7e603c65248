/*
 * Builds a cloud of markers by asking a virtual spread law for one offset per marker, so the
 * subclasses change the law and share the layout. The laws keep no state between shots.
 */
#include "devtools/test-scenes/ShootDestributionTest.h"

#include <cmath>

#include "core/helpers/Utils.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace fox::devtools {

namespace {

// One Box-Muller output, the sine branch only; two fresh uniforms a call.
float GaussianShotSample(float deviation) {
    const float u1 = engine::Random::value();
    const float u2 = engine::Random::value();
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(6.2831855f * u2) * deviation;
}

}  // namespace

void ShootDestributionTest::OnTest() {
    core::Utils::ClearChildren(*transform(), true);
    for (std::int32_t index = 0; index < ShootCount; ++index) {
        auto* marker = engine::Object::Instantiate(TestObject.get(), transform(), false);
        const engine::Vector2 offset = GetShotOffset(index, Radius);
        // The offset's second component goes to z, which keeps the cloud flat at local height 0.
        marker->transform()->set_localPosition({offset.x, 0.0f, offset.y});
    }
}

engine::Vector2 ShootDestributionTest::GetShotOffset(std::int32_t, float radius) {
    const float u1 = engine::Random::value();
    const float u2 = engine::Random::value();
    // Stretches 0 to 1 into -1 to 1: 0.75 becomes 0.5, or 0.25 at a radius of 0.5.
    return engine::Vector2{2.0f * u1 - 1.0f, 2.0f * u2 - 1.0f} * radius;
}

engine::Vector2 GaussianShootDestributionTest::GetShotOffset(std::int32_t, float radius) {
    // Puts the radius at three deviations, so about 99.7% of the values on each axis fall within
    // it.
    const float sigma = radius / 3.0f;
    const float x = GaussianShotSample(sigma);
    const float y = GaussianShotSample(sigma);
    return {x, y};
}

engine::Vector2 LegacyShootDestributionTest::GetShotOffset(std::int32_t, float radius) {
    const float x = engine::Random::Range(-radius, radius);
    // Half the chord at x: radius 0.5 and x 0.3 give 0.4.
    const float h = std::sqrt(radius * radius - x * x);
    const float y = engine::Random::Range(-h, h);
    return {x, y};
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::GaussianShootDestributionTest)
FOX_TYPE(fox::devtools::LegacyShootDestributionTest)
FOX_TYPE(fox::devtools::ShootDestributionTest)
