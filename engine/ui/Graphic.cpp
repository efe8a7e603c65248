#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace fox::engine {

void Graphic::SetVerticesDirty() {
    ++vertices_dirty_count_;
    QueueRebuild();
}

void Graphic::Rebuild(CanvasUpdate update) {
    if (update == CanvasUpdate::PreRender) ++rebuild_count_;
}

void Graphic::OnEnable() {
    QueueRebuild();
}

void Graphic::QueueRebuild() {
    // A graphic outside the scene (a prefab asset's, or one made before any engine) waits for its
    // enable; a shut-down engine has no canvas update left.
    Engine* owner = engine();
    if (owner && !owner->isShutDown() && isActiveAndEnabled())
        CanvasUpdateRegistry::Of(*owner).RegisterForGraphicRebuild(*this);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Graphic)
