#pragma once

namespace fox::core {

// The absolute value of a float; minus zero stays minus zero.
struct Abs {
    static constexpr float Calc(float x) { return x >= 0 ? x : -x; }
};

}  // namespace fox::core
