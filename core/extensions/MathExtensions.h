#pragma once

namespace fox::core {

struct MathExtensions {
    // The line through (x0, y0) and (x1, y1) at x, extrapolated beyond them; the middle of y0 and
    // y1 when x0 equals x1.
    static float Linear(float x, float x0, float x1, float y0, float y1) {
        if (x1 - x0 != 0) return (x - x0) * (y1 - y0) / (x1 - x0) + y0;
        return (y0 + y1) * 0.5f;
    }

    // min is tested first, so a min above max wins.
    template <class T>
    static T Clamp(const T& val, const T& min, const T& max) {
        if (val < min) return min;
        if (!(max < val)) return val;
        return max;
    }
};

}  // namespace fox::core
