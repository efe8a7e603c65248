#pragma once

#include <functional>

#include "runtime/Object.h"
#include "ui/panels/History.h"
#include "ui/panels/UIState.h"

namespace fox::ui {

// Asks for the recent states: every panels service answers through `Response` with its history.
struct RequestUIStateHistorySignal {
    FOX_STRUCT(RequestUIStateHistorySignal, "UI.RequestUIStateHistorySignal")
    std::function<void(const History<UIState>&)> Response;
};

}  // namespace fox::ui
