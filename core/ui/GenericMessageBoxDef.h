#pragma once

#include <functional>
#include <string>

namespace fox::core {

// What a message box shows; the caller fills it and passes it to GenericMessageBoxScreen::Show.
struct GenericMessageBoxDef {
    static constexpr const char* DefaultTemplateName = "GenericMessageBoxScreen";

    std::string Caption;
    std::string Description;
    std::string ButtonALabel;
    std::function<void()> ButtonAAction = [] {};
    std::string ScreenTemplate = DefaultTemplateName;
    // The box hides itself when pressed.
    bool AutoHide = true;
    // Show the player's identity line.
    bool ShowIdentity = false;
    // The player cannot close the box.
    bool CantClose = false;
};

}  // namespace fox::core
