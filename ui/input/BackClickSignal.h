#pragma once

#include "runtime/Object.h"

namespace fox::ui {

// Back: an on-screen back button or the device's back key.
struct BackClickSignal {
    FOX_STRUCT(BackClickSignal, "Signals.UI.BackClickSignal")
};

}  // namespace fox::ui
