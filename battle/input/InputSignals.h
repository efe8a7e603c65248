#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "runtime/Object.h"
#include "ui/signals/ClickSignals.h"

// The battle buttons' click signals that the input service turns into requests, and what the look
// area reports.
namespace fox::battle::input {

// The buttons' own signals, fired by the interface's click sources.
using ui::CrouchClickSignal;
using ui::ItemActivationClickSignal;
using ui::MeleeClickSignal;
using ui::ReloadClickSignal;
using ui::SwitchWeaponClickSignal;

// The look area's smoothed delta of this frame and whether a finger is on it.
struct TouchInputChangedSignal {
    FOX_STRUCT(TouchInputChangedSignal, "FG.UI.TouchInputChangedSignal")
    engine::Vector2 TouchDelta{0, 0};
    bool HasTouch = false;
};

// A first finger went down on a touch area.
struct LobbyPointerDownSignal {
    FOX_STRUCT(LobbyPointerDownSignal, "LobbyPointerDownSignal")
};

// The look sensitivity's base value changed.
struct ChangeSensitivitySignal {
    FOX_STRUCT(ChangeSensitivitySignal, "FG.UI.ChangeSensitivitySignal")
    float Value = 1;
};
// The touch input's least counted movement changed.
struct ChangeMVISignal {
    FOX_STRUCT(ChangeMVISignal, "FG.UI.ChangeMVISignal")
    float Value = 0;
};

}  // namespace fox::battle::input
