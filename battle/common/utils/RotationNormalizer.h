#pragma once

namespace fox::engine {
class Transform;
}

namespace fox::battle {

// A node's pitch as 0 (straight down) to 1 (straight up), 0.5 level: it follows the sine of the
// pitch, not the angle.
class RotationNormalizer {
public:
    void ConvertRotationToNormalizedValue(const engine::Transform& node, float& value) const;
};

}  // namespace fox::battle
