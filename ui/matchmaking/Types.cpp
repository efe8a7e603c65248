// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/matchmaking/MatchMakingPanels.h"
#include "ui/matchmaking/MatchmakingMapViews.h"

FOX_TYPE(fox::ui::MapHeaderPlaceholderContainerView)
FOX_TYPE(fox::ui::MapHeaderView)
FOX_TYPE(fox::ui::MapHelpContainerPlaceholderView)
FOX_TYPE(fox::ui::MapHelpContainerView)
FOX_TYPE(fox::ui::MatchMakingLoadingPanel)
FOX_TYPE(fox::ui::MatchMakingPanel)
FOX_TYPE(fox::ui::MatchMakingSearchPanel)
FOX_TYPE(fox::ui::MatchMakingTipPanel)
FOX_TYPE(fox::ui::MatchmakingCPWidgetView)
FOX_TYPE(fox::ui::MatchmakingMapCanvasView)
FOX_TYPE(fox::ui::MatchmakingMapView)
FOX_TYPE(fox::ui::MatchmakingPlugView)
