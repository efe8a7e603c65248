#pragma once

#include "core/localization/RuntimeLocalizedText.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "ui/views/AdjustableCanvasGroupView.h"
#include "ui/views/RawImageView.h"
#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The map half of the matchmaking screen: the minimap with its control points, the map's name and
// the game mode's help, and the plug shown until the map is known.

// A control point's name on the minimap.
class MatchmakingCPWidgetView : public StandardTextView {
    FOX_CLASS(MatchmakingCPWidgetView, "MatchmakingCPWidgetView", StandardTextView)
};

// Its raw image shows the minimap.
class MatchmakingMapView : public RawImageView {
    FOX_CLASS(MatchmakingMapView, "MatchmakingMapView", RawImageView)
};

class MatchmakingMapCanvasView : public AdjustableCanvasGroupView {
    FOX_CLASS(MatchmakingMapCanvasView, "MatchmakingMapCanvasView", AdjustableCanvasGroupView)
};

class MatchmakingPlugView : public AdjustableCanvasGroupView {
    FOX_CLASS(MatchmakingPlugView, "MatchmakingPlugView", AdjustableCanvasGroupView)
};

class MapHeaderView : public core::View {
    FOX_CLASS(MapHeaderView, "MapHeaderView", core::View)
public:
    engine::Ref<core::RuntimeLocalizedText> MapName;

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(MapName); }
};

class MapHelpContainerView : public core::View {
    FOX_CLASS(MapHelpContainerView, "MapHelpContainerView", core::View)
public:
    engine::Ref<engine::Image> GameModeIcon;
    engine::Ref<core::RuntimeLocalizedText> Header;
    engine::Ref<core::RuntimeLocalizedText> Help;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(GameModeIcon);
        remap(Header);
        remap(Help);
    }
};

class MapHeaderPlaceholderContainerView : public core::View {
    FOX_CLASS(MapHeaderPlaceholderContainerView, "MapHeaderPlaceholderContainerView", core::View)
};

class MapHelpContainerPlaceholderView : public core::View {
    FOX_CLASS(MapHelpContainerPlaceholderView, "MapHelpContainerPlaceholderView", core::View)
};

}  // namespace fox::ui
