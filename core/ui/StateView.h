#pragma once

#include <string>
#include <vector>

#include "core/ui/CanvasGroupView.h"

namespace fox::core {

// A fading view shown in the named states it lists.
class StateView : public CanvasGroupView {
    FOX_CLASS(StateView, "UI.StateView", CanvasGroupView)
public:
    std::vector<std::string> ActiveInStates;
};

}  // namespace fox::core
