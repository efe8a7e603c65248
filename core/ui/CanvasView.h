#pragma once

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace fox::core {

// A view standing on a canvas of its own; panels derive from it.
class CanvasView : public ViewsContainer {
    FOX_CLASS(CanvasView, "UI.CanvasView", ViewsContainer)
public:
    engine::Ref<engine::Canvas> Canvas;

    void OnValidate() override;
    void Awake() override;
};

}  // namespace fox::core
