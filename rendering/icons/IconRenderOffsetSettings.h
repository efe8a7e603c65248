#pragma once

#include <utility>

#include "engine/math/Vector3.h"
#include "match-network/items/ItemRenderType.h"

namespace fox::rendering {

// One placement of an item for its icon: an Euler rotation in degrees and a position kept in
// hundredths of a unit.
class IconRenderOffsetSettings {
public:
    engine::Vector3 ItemRotation() const { return _ItemRotation; }
    // The stored position divided by 100.
    engine::Vector3 ItemPosition() const { return _ItemPosition / 100.0f; }

    // Both stored as given, unscaled.
    void SetPositionAndRotation(engine::Vector3 position, engine::Vector3 rotation) {
        _ItemPosition = position;
        _ItemRotation = rotation;
    }
    // (position, rotation) as stored.
    std::pair<engine::Vector3, engine::Vector3> GetSourcePositionAndRotation() const {
        return {_ItemPosition, _ItemRotation};
    }

private:
    engine::Vector3 _ItemRotation{0, 0, 0};
    engine::Vector3 _ItemPosition{0, 0, 0};
};

// The placement for one render type.
struct RenderOffsetSettings {
    matchnet::ItemRenderType Type = matchnet::ItemRenderType::Small;
    IconRenderOffsetSettings Settings;
};

}  // namespace fox::rendering
