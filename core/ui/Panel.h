#pragma once

#include "core/ui/CanvasView.h"

namespace fox::core {

// One screen area of a scene's canvas, shown and hidden by its scene's panel service.
class Panel : public CanvasView {
    FOX_CLASS(Panel, "UI.Panel", CanvasView)

public:
    bool IsPanelActive() const { return _IsPanelActive; }

    // Shows or hides the panel. A panel without a canvas group of its own switches its scene
    // object, whatever `changeSceneObjectActivity` says.
    virtual void CanvasEnabled(bool val, bool changeSceneObjectActivity);

private:
    bool _IsPanelActive = false;
};

}  // namespace fox::core
