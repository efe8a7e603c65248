#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::devtools {

// Lays out a cloud of `ShootCount` copies of `TestObject` below its own transform, one per shot offset
// of its spread law, flat on x and z, so that laws can be compared by eye. Every run clears the last
// cloud first (at once), so a count of 0 or less only clears it. The base law fills the square around
// the circle of `Radius`; draws come from the engine's shared random stream.
class ShootDestributionTest : public engine::MonoBehaviour {
    FOX_CLASS(ShootDestributionTest, "FG.Core.Test.ShootDestributionTest", engine::MonoBehaviour)
public:
    engine::Ref<engine::GameObject> TestObject;
    float Radius = 0.5f;
    std::int32_t ShootCount = 500;
    // The editor's toggle; nothing reads it at run time.
    bool Test = false;

    void OnTest();
    // The index is passed for laws that would use it; none does.
    virtual engine::Vector2 GetShotOffset(std::int32_t index, float radius);

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(TestObject); }
};

// Normal on each axis with a deviation of a third of the radius, not clipped to the circle.
class GaussianShootDestributionTest final : public ShootDestributionTest {
    FOX_CLASS(GaussianShootDestributionTest, "FG.Core.Test.GaussianShootDestributionTest",
              ShootDestributionTest)
public:
    engine::Vector2 GetShotOffset(std::int32_t index, float radius) override;
};

// The older law: x uniform over the diameter, then y uniform over the chord at x, so every shot is
// inside the circle but they crowd towards its left and right edges.
class LegacyShootDestributionTest final : public ShootDestributionTest {
    FOX_CLASS(LegacyShootDestributionTest, "FG.Core.Test.LegacyShootDestributionTest", ShootDestributionTest)
public:
    engine::Vector2 GetShotOffset(std::int32_t index, float radius) override;
};

}  // namespace fox::devtools
