#pragma once

#include "core/ui/Panel.h"

namespace fox::ui {

// The matchmaking canvas's panels; their contents are found on them by type.
class MatchMakingPanel : public core::Panel {
    FOX_CLASS(MatchMakingPanel, "MatchMakingPanel", core::Panel)
};

class MatchMakingSearchPanel : public core::Panel {
    FOX_CLASS(MatchMakingSearchPanel, "MatchMakingSearchPanel", core::Panel)
};

class MatchMakingTipPanel : public core::Panel {
    FOX_CLASS(MatchMakingTipPanel, "MatchMakingTipPanel", core::Panel)
};

class MatchMakingLoadingPanel : public core::Panel {
    FOX_CLASS(MatchMakingLoadingPanel, "MatchMakingLoadingPanel", core::Panel)
};

}  // namespace fox::ui
