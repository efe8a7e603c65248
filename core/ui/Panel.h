#pragma once

#include "core/ui/CanvasView.h"
#include "core/ui/PanelAnimationView.h"
#include "engine/core/Ref.h"

namespace fox::core {

// One screen area of a scene's canvas, shown and hidden by its scene's panel service.
class Panel : public CanvasView {
    FOX_CLASS(Panel, "UI.Panel", CanvasView)

public:
    // When set, shows and hides are handed to it.
    engine::Ref<PanelAnimationView> _PanelAnimationView;

    bool IsPanelActive() const { return _IsPanelActive; }

    // Shows or hides the panel. A panel with an animation view hands it over. A panel without a canvas group
    // of its own switches its scene object, whatever `changeSceneObjectActivity` says.
    virtual void CanvasEnabled(bool val, bool changeSceneObjectActivity);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    bool _IsPanelActive = false;
};

}  // namespace fox::core
