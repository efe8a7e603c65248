#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::rendering {

// Marks the transform under which the render tool places items.
class ItemRenderItemsHostView : public engine::MonoBehaviour {
    FOX_CLASS(ItemRenderItemsHostView, "ItemRenderItemsHostView", engine::MonoBehaviour)
};

}  // namespace fox::rendering
