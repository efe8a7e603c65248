#pragma once

#include <string>

namespace fox::core {

// A kind of screen of the screen manager; screens are drawn in the order of their kinds.
class GuiScreenType {
public:
    static constexpr int Step = 100;

    int Order;
    std::string Name;
    bool AllowDuplicates;
    bool Stackable;

    static const GuiScreenType Background;
    static const GuiScreenType Screen;
    static const GuiScreenType InBattleScreen;
    static const GuiScreenType Permanent;
    static const GuiScreenType Overlay;
    static const GuiScreenType Loading;
    static const GuiScreenType Dialog;
    static const GuiScreenType Achievement;
    static const GuiScreenType ConnectionStatusOverlay;
    static const GuiScreenType ServerMessageOverlay;
    static const GuiScreenType Tooltip;
};

}  // namespace fox::core
