#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::rendering {

// The render tool's studio: where items are placed and the camera that renders them.
class ItemRenderStudioView : public engine::MonoBehaviour {
    FOX_CLASS(ItemRenderStudioView, "ItemRenderStudioView", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> Host;
    engine::Ref<engine::Camera> Camera;
};

}  // namespace fox::rendering
