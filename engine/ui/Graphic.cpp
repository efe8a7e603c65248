#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace fox::engine {

void Graphic::SetVerticesDirty() {
    ++vertices_dirty_count_;
    QueueRebuild();
}

void Graphic::Rebuild(CanvasUpdate update) {
    if (update != CanvasUpdate::PreRender) return;
    ++rebuild_count_;
    // The helper and the stream keep their room: a graphic whose text or colour changes every frame
    // rebuilds every frame.
    VertexHelper& vh = rebuild_helper_;
    vh.Clear();
    const RectTransform* rt = GetComponent<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect();
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) vh.AddVert(UIVertex{corners[i], uv[i], {0, 0}, color_});
    if (GameObject* owner = gameObject()) {
        const auto& components = owner->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* effect = dynamic_cast<BaseMeshEffect*>(components[i].get());
            if (effect && effect->isActiveAndEnabled()) effect->ModifyMesh(vh);
        }
    }
    vertex_stream_ = vh.vertices();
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

void BaseMeshEffect::SetGraphicDirty() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Graphic)
