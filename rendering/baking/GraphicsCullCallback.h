#pragma once

#include <vector>

#include "core/ui/CanvasGroupView.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/ScopedSubscription.h"

namespace fox::rendering {

// Switches a panel's scripts off while its canvas-group view has it hidden, so that a hidden panel
// costs nothing a frame, and back on when it is shown.
class GraphicsCullCallback final : public engine::MonoBehaviour {
    FOX_CLASS(GraphicsCullCallback, "Tools.Utils.GraphicsCullCallback", engine::MonoBehaviour)
public:
    GraphicsCullCallback() = default;
    // A copy subscribes to its own view when it wakes.
    GraphicsCullCallback(const GraphicsCullCallback& other)
        : MonoBehaviour(other),
          _ICullCallbackSource(other._ICullCallbackSource),
          _Components(other._Components) {}

    engine::Ref<core::CanvasGroupView> _ICullCallbackSource;
    std::vector<engine::Ref<engine::MonoBehaviour>> _Components;

    // Authoring: the view of this object when none is set, and the scripts of this object and its
    // active descendants, graphics and canvas-group views left out.
    void OnValidate();
    void Awake() override;
    // A switch that goes before its view is told nothing more.
    void OnDestroy() override { cull_.Reset(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnCull(bool culled);

    rt::ScopedSubscription cull_;
};

}  // namespace fox::rendering
