/*
 * Keeps the views, the mode table and the icon cache that the match data handler works on. They
 * are set up at construction, except for the icons, which are added when first needed; from then
 * on OnMatchData drives the changes and calls the two private helpers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/contexts/SignalListenerController.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/MatchmakingMapViews.h"

namespace fox::ui {

// The map half of the screen: a plug until the match data names the map, then its minimap, name,
// game-mode help and, in point capture, its control points.
class MatchmakingMapViewController final : public core::SignalListenerController {
public:
    // The two keys go to localized texts, the path to the sprite of the mode's icon.
    struct ModeTexts {
        std::string TitleKey;
        std::string HelpKey;
        std::string IconPath;
    };

    MatchmakingMapViewController(std::shared_ptr<core::Context> context,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 MatchMakingUIPanelsService& panelsService,
                                 std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
                                 std::shared_ptr<core::SceneTypeAccordingMap> sceneTypeAccordingMap);

    // Stays 0 until a signal with match data arrives.
    std::uint8_t GameMode() const { return _GameMode; }

private:
    void OnMatchData(const matchnet::MatchDataUpdatedSignal& signal);
    void LayOutControlPoints(const std::string& sceneName);
    engine::Sprite* ModeIcon(const std::string& path);

    engine::Ref<MatchmakingPlugView> _Plug;
    engine::Ref<MatchmakingMapView> _MapImageView;
    engine::Ref<MatchmakingMapCanvasView> _MapImageCanvasView;
    // Matched by index with the points of MinimapControlPointsConfig, so the order must not change
    // after construction.
    std::vector<engine::Ref<MatchmakingCPWidgetView>> _CPWidget;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::SceneTypeAccordingMap> _SceneTypeAccordingMap;
    std::uint8_t _GameMode = 0;
    engine::Ref<MapHelpContainerPlaceholderView> _HelpPlaceholder;
    engine::Ref<MapHeaderPlaceholderContainerView> _HeaderPlaceholder;
    engine::Ref<MapHelpContainerView> _HelpContainer;
    engine::Ref<MapHeaderView> _Header;
    std::map<std::uint8_t, ModeTexts> _GameModeTextMap;
    // Owns the sprites whose raw pointers are given to the icon image; entries are not erased
    // while the controller lives.
    std::map<std::string, std::unique_ptr<engine::Sprite>> _Icons;
    // Declared last, so it is destroyed before the views and maps that the handler uses.
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::ui
