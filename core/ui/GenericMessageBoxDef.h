#pragma once

#include <functional>
#include <string>

namespace fox::core {

// What a message box shows; the caller fills it and passes it to GenericMessageBoxScreen::Show.
struct GenericMessageBoxDef {
    static constexpr const char* DefaultTemplateName = "GenericMessageBoxScreen";

    std::string Caption;
    // An empty one hides the description label.
    std::string Description;
    // The name of the icon sprite to show.
    std::string Icon;
    // An empty label hides its button.
    std::string ButtonALabel;
    std::string ButtonBLabel;
    std::function<void()> ButtonAAction = [] {};
    std::function<void()> ButtonBAction = [] {};
    // Run on a press anywhere on the box; none means such presses do nothing.
    std::function<void()> TapAnywhereAction;
    // The screen template under "Screens/".
    std::string Template = DefaultTemplateName;
    // The box hides itself when pressed.
    bool AutoHide = true;
    // Show the player's identity line.
    bool ShowIdentity = false;
    // The application quits when the box is destroyed.
    bool CantClose = false;
};

}  // namespace fox::core
