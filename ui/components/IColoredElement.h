/*
 * Lets callers colour an element without knowing which component draws it.
 */
#pragma once

#include "engine/math/Color.h"
#include "runtime/Object.h"

namespace fox::ui {

class IColoredElement {
    FOX_INTERFACE(IColoredElement, "Tools.UI.IColoredElement")
public:
    virtual void SetColor(engine::Color color) = 0;
};

}  // namespace fox::ui
