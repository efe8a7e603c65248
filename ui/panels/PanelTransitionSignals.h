#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::ui {

// A panel manager began switching to the named panel.
class PanelTransitionStartedSignal : public rt::Object {
    FOX_CLASS(PanelTransitionStartedSignal, "Signals.Common.PanelTransitionStartedSignal", rt::Object)
public:
    explicit PanelTransitionStartedSignal(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// A panel manager finished switching to the named panel.
class PanelTransitionCompleteSignal : public rt::Object {
    FOX_CLASS(PanelTransitionCompleteSignal, "Signals.Common.PanelTransitionCompleteSignal", rt::Object)
public:
    explicit PanelTransitionCompleteSignal(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace fox::ui
