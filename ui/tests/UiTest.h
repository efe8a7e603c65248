#pragma once

#include <string>

#include "core/tests/CoreEngineTest.h"
#include "engine/math/Color.h"
#include "runtime/Json.h"

namespace fox::ui::testing {

// An engine whose resources come from ui/tests/fixtures/content (its palette is a small test set).
class UiTest : public core::testing::CoreEngineTest {};

inline ::testing::AssertionResult SameColor(const engine::Color& a, const engine::Color& b) {
    const float d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    if (d < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r << ", " << b.g
           << ", " << b.b << ", " << b.a << ")";
}

}  // namespace fox::ui::testing
