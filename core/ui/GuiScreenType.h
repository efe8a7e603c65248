#pragma once

#include <string>

namespace fox::core {

// A kind of screen of the screen manager; screens are drawn in the order of their kinds. The eleven
// kinds are shared instances, compared by identity.
class GuiScreenType {
public:
    static constexpr int Step = 100;

    int Order;
    std::string Name;
    bool AllowDuplicates;
    bool Stackable;

    // 0 for the same kind, 1 against none, else by Order.
    int CompareTo(const GuiScreenType* other) const {
        if (other == this) return 0;
        if (other == nullptr) return 1;
        return Order < other->Order ? -1 : (Order > other->Order ? 1 : 0);
    }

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
