#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "match-network/items/ItemRenderType.h"

namespace fox::rendering {

// The settings of one icon size class: the final icon's size in pixels and the combine pass's
// fades and colour.
struct RenderProcessorData {
    matchnet::ItemRenderType Type = matchnet::ItemRenderType::Small;
    engine::Vector2Int Size{0, 0};
    engine::Vector2 AlphaPadding{1, 0};
    engine::Vector2 AlphaSmoothness{0, 0};
    bool UseSolidColor = false;
    engine::Color SolidColor{1, 1, 1, 1};
};

}  // namespace fox::rendering
