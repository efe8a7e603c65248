/*
 * Lets callers set an element's fill without knowing its component.
 */
#pragma once

#include "runtime/Object.h"

namespace fox::ui {

class IFilledElement {
    FOX_INTERFACE(IFilledElement, "Tools.UI.IFilledElement")
public:
    virtual void SetFill(float fill) = 0;
};

}  // namespace fox::ui
