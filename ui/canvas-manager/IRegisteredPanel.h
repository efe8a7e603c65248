#pragma once

#include "runtime/Object.h"

namespace fox::ui::canvasmanager {

// Marks a component of a canvas that the canvas's UIManager registers in the container.
class IRegisteredPanel {
    FOX_INTERFACE(IRegisteredPanel, "QM.UI.IRegisteredPanel")
};

// Something the UIManager initialises once it is registered.
class IInitializible {
    FOX_INTERFACE(IInitializible, "QM.UI.IInitializible")
public:
    virtual void Initialize() = 0;
};

}  // namespace fox::ui::canvasmanager
