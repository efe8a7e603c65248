#pragma once

#include "runtime/Object.h"

namespace fox::ui {

// Somebody wants the menu background refreshed.
struct UIBackgroundUpdateIntentSignal {
    FOX_STRUCT(UIBackgroundUpdateIntentSignal, "UI.UIBackgroundUpdateIntentSignal")
};

// The background service asks the providers for a new texture.
struct UIBackgroundRequestTextureUpdateSignal {
    FOX_STRUCT(UIBackgroundRequestTextureUpdateSignal, "Signals.UI.UIBackgroundRequestTextureUpdateSignal")
};

// The background service holds a new texture.
struct UIBackgroundTextureUpdatedSignal {
    FOX_STRUCT(UIBackgroundTextureUpdatedSignal, "Signals.UI.UIBackgroundTextureUpdatedSignal")
};

}  // namespace fox::ui
