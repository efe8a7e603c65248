#pragma once

#include "core/ui/Panel.h"

namespace fox::ui {

// A lobby panel.
class LobbyPanel : public core::Panel {
    FOX_CLASS(LobbyPanel, "LobbyPanel", core::Panel)
};

}  // namespace fox::ui
