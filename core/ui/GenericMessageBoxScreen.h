#pragma once

#include <functional>
#include <string>

#include "core/ui/GenericMessageBoxDef.h"
#include "core/ui/View.h"

namespace fox::core {

// A dialog screen of the screen manager showing a GenericMessageBoxDef.
class GenericMessageBoxScreen : public View {
    FOX_CLASS(GenericMessageBoxScreen, "CorvidLib.UI.GenericMessageBoxScreen", View)

public:
    // The template variant that also shows the player's identity; empty at start.
    static std::string DefaultTemplatePlayerIdOverride;

    // Shows a box on the Dialog layer of the global container's screen manager; null (after the
    // error "Screen is null!!!") without one.
    static GenericMessageBoxScreen* Show(const GenericMessageBoxDef& def);

    const GenericMessageBoxDef& Def() const { return _def; }
    const std::string& Caption() const { return _def.Caption; }
    const std::string& Description() const { return _def.Description; }
    bool IsAutoHide() const { return _def.AutoHide; }
    // The identity line, "ID: " + the text the caller gave; empty when the box shows none.
    std::string PlayerIdLine() const;
    void SetIdentityText(std::string text) { _identityText = std::move(text); }

    // Button A: hides the box when it hides itself, then runs the action.
    void OnPressA();
    // Closes the box when it hides itself; otherwise nothing.
    void Close();

private:
    GenericMessageBoxDef _def;
    std::string _identityText;
};

}  // namespace fox::core
