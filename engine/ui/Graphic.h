#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/VertexHelper.h"

namespace fox::engine {

// Something the interface draws (image, text): headless only its tint and material are kept.
class Graphic : public Behaviour {
    FOX_CLASS(Graphic, "Engine.UI.Graphic", Behaviour)
public:
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // Whether pointer events may hit it.
    bool raycastTarget() const { return raycast_target_; }
    void set_raycastTarget(bool value) { raycast_target_ = value; }

    // What it draws with: the one assigned, else the interface's shared default material.
    std::shared_ptr<Material> material() const { return material_ ? material_ : defaultGraphicMaterial(); }
    void set_material(std::shared_ptr<Material> value) { material_ = std::move(value); }
    static const std::shared_ptr<Material>& defaultGraphicMaterial() {
        static const std::shared_ptr<Material> standard = std::make_shared<Material>("UI/Default");
        return standard;
    }

    // Asks for the mesh to be rebuilt, which recomputes what mesh effects derive from the layout (such
    // as a screen-space texture mapping). Headless nothing is drawn: the requests are counted.
    // Each request also queues the graphic for the next canvas update.
    void SetVerticesDirty();
    int verticesDirtyCount() const { return vertices_dirty_count_; }

    // The canvas update's call (CanvasUpdateRegistry); the base counts the rebuilds for PreRender and
    // makes the element's quad, passed through the object's enabled mesh effects.
    virtual void Rebuild(CanvasUpdate update);
    int rebuildCount() const { return rebuild_count_; }
    // The mesh of the last rebuild, the mesh effects' changes included.
    const std::vector<UIVertex>& vertexStream() const { return vertex_stream_; }

    // An enabled graphic is rebuilt at the next canvas update.
    void OnEnable() override;

private:
    friend class CanvasUpdateRegistry;
    // A copy of a queued graphic is not queued itself.
    struct QueuedFlag {
        bool value = false;
        QueuedFlag() = default;
        QueuedFlag(const QueuedFlag&) {}
        QueuedFlag& operator=(const QueuedFlag&) {
            return *this;
        }  // NOLINT(bugprone-unhandled-self-assignment)
    };
    void QueueRebuild();

    Color color_{1, 1, 1, 1};
    int vertices_dirty_count_ = 0;
    int rebuild_count_ = 0;
    QueuedFlag rebuild_queued_;
    std::shared_ptr<Material> material_;
    std::vector<UIVertex> vertex_stream_;
    VertexHelper rebuild_helper_;
    bool raycast_target_ = true;
};

}  // namespace fox::engine
