#pragma once

namespace fox::core {

struct NumericUtils {
    // Where value lies between min and max, as a fraction; not clamped.
    static float Normalize(float value, float min, float max) { return (value - min) / (max - min); }
};

}  // namespace fox::core
