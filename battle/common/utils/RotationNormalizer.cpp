/*
 * Maps the dot product of up and the node's forward from -1..1 to 0..1: 30 degrees up gives (0.5 +
 * 1) / 2 = 0.75.
 */
#include "battle/common/utils/RotationNormalizer.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace fox::battle {

void RotationNormalizer::ConvertRotationToNormalizedValue(const engine::Transform& node, float& value) const {
    const float d = engine::Vector3::Dot(engine::Vector3::up, node.forward());
    value = (d + 1.0f) / 2.0f;
}

}  // namespace fox::battle
