#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::core {

// What happens to a screen of the screen manager.
enum class ScreenEvent : std::uint8_t { Show = 1, Hide = 2, ShowPreload = 3, HidePreload = 4, Close = 5 };

// A screen component that hears every event of its own screen.
class IScreen {
    FOX_INTERFACE(IScreen, "CorvidLib.UI.IScreen")
public:
    virtual void OnScreenEvent(ScreenEvent evt) = 0;
};

// A screen component that takes over going back while it is on top of the back stack.
class IBackButtonOverride {
    FOX_INTERFACE(IBackButtonOverride, "UI.Sources.IBackButtonOverride")
public:
    virtual void OnBackButtonPressed() = 0;
};

}  // namespace fox::core
