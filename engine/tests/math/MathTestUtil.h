/*
 * Gives the math tests comparisons with a tolerance that print both values and their gap when they
 * fail.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::engine::testing {

inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    // A NaN distance fails this comparison, so it is reported as a failure and never passes as
    // near.
    if (Vector3::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << a << " vs " << b << " (distance " << Vector3::Distance(a, b) << ")";
}

// Same rotation (q and -q included), within tolerance degrees.
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolerance = 0.01f) {
    float angle = Quaternion::Angle(a, b);
    if (angle <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (" << angle << " degrees apart)";
}

}  // namespace fox::engine::testing
