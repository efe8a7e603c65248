#pragma once

#include "ui/panels/UIState.h"

namespace fox::ui {

// The user settings pop-up, over the battle or the menu.
class UserSettingsState final : public UIState {
    FOX_CLASS(UserSettingsState, "Gameplay.UI.States.UserSettingsState", UIState)
public:
    UserSettingsState();
};

// Marks states whose entry must not refresh the arsenal's item preview.
class IWeaponPreviewUpdateIgnore {
    FOX_INTERFACE(IWeaponPreviewUpdateIgnore, "UI.IWeaponPreviewUpdateIgnore")
public:
};

}  // namespace fox::ui
