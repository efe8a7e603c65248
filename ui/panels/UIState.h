#pragma once

#include <vector>

#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::ui {

// One interface state of a scene: the panel classes it shows. The state's class is its identity.
class UIState : public rt::Object {
    FOX_CLASS(UIState, "UI.UIState", rt::Object)

public:
    explicit UIState(std::vector<const rt::Type*> panels) : Panels(std::move(panels)) {}

    std::vector<const rt::Type*> Panels;
};

}  // namespace fox::ui
