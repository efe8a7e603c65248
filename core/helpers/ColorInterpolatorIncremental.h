#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace fox::core {

// Moves material colours a step of `x` of the remaining way toward a target.
class ColorInterpolatorIncremental {
public:
    void Update(engine::Material* material, float x, const engine::Color& target,
                const std::vector<int>& colorIndex) const {
        if (!material) return;
        for (int id : colorIndex)
            material->SetColor(id, engine::Color::Lerp(material->GetColor(id), target, x));
    }
};

}  // namespace fox::core
