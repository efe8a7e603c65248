#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "runtime/Object.h"

// The battle buttons' click signals that the input service turns into requests, and what the look
// area reports.
namespace fox::battle::input {

struct CrouchClickSignal {
    FOX_STRUCT(CrouchClickSignal, "GamePlay.UI.CrouchClickSignal")
};

struct MeleeClickSignal {
    FOX_STRUCT(MeleeClickSignal, "GamePlay.UI.MeleeClickSignal")
};

struct ReloadClickSignal {
    FOX_STRUCT(ReloadClickSignal, "GamePlay.UI.ReloadClickSignal")
};

struct SwitchWeaponClickSignal {
    FOX_STRUCT(SwitchWeaponClickSignal, "GamePlay.UI.SwitchWeaponClickSignal")
};

// The button of an item group ("Weapon/Ranged/Primary") is held.
struct ItemActivationClickSignal {
    FOX_STRUCT(ItemActivationClickSignal, "GamePlay.UI.ItemActivationClickSignal")
    std::string Group;
};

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

}  // namespace fox::battle::input
