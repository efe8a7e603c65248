#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "runtime/Object.h"
#include "ui/screen/IBlockKey.h"

namespace fox::ui {

// An active key asks to block the screen, an inactive one to release the block of its type.
struct ScreenBlockSignal {
    FOX_STRUCT(ScreenBlockSignal, "Assets.Scripts.Menu.ScreenBlockSignal")
    std::shared_ptr<IBlockKey> Key;
};

// Fades the screen to black (or back) over `Time` seconds; `Callback` hears `SetBlack` at the end.
struct ScreenBlackSignal {
    FOX_STRUCT(ScreenBlackSignal, "Assets.Scripts.Menu.ScreenBlackSignal")
    ScreenBlackSignal() = default;
    ScreenBlackSignal(bool black, float time, std::function<void(bool)> callback, bool blockRaycasts)
        : SetBlack(black), Time(time), Callback(std::move(callback)), BlockRaycasts(blockRaycasts) {}

    bool SetBlack = false;
    float Time = 0;
    std::function<void(bool)> Callback;
    bool BlockRaycasts = false;
};

}  // namespace fox::ui
