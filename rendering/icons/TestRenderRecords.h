#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

// Placement records of the icon render set-up.
namespace fox::rendering {

// A shift added to the item's local position and the item's local Euler rotation (degrees).
struct ItemRenderOffset {
    FOX_STRUCT(ItemRenderOffset, "CorvidLib.SharedLogicClient.Tmp.TestRender.ItemRenderOffset")
    engine::Vector3 Offset{0, 0, 0};
    engine::Vector3 RotationEuler{0, 0, 0};
};

struct ItemRenderSize {
    FOX_STRUCT(ItemRenderSize, "CorvidLib.SharedLogicClient.Tmp.TestRender.ItemRenderSize")
    engine::Vector2Int Size{0, 0};
};

struct TransformData {
    FOX_STRUCT(TransformData, "CorvidLib.SharedLogicClient.Tmp.TestRender.TransformData")
    ItemRenderOffset itemsRenderOffset;
};

}  // namespace fox::rendering
