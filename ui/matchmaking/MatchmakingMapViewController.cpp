/*
 * Fills the map half of the matchmaking panel once the match data arrives. The constructor
 * collects the panel's views, shows the plug and subscribes; OnMatchData then turns the map index
 * into a scene name and builds the resource paths from it. The minimap config decides whether
 * anything changes: without it, or without a layer in it, the handler returns before it touches a
 * view, so the plug and the placeholders stay. After that point a missing view only skips its own
 * part, and the plug is hidden last.
 */
#include "ui/matchmaking/MatchmakingMapViewController.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match-network/protocol/configs/MatchData.h"
#include "ui/matchmaking/MatchMakingPanels.h"
#include "ui/minimap/MinimapControlPointsConfig.h"
#include "ui/minimap/MinimapSceneConfig.h"

namespace fox::ui {

namespace {

// Does nothing for an empty reference or a view without a game object, so callers need no check of
// their own.
template <class T>
void SetShown(const engine::Ref<T>& view, bool shown) {
    if (view && view->gameObject()) view->gameObject()->SetActive(shown);
}

}  // namespace

// The mode table is keyed by the game mode index: 2 is point capture, 1 team deathmatch. Another
// index has no entry.
MatchmakingMapViewController::MatchmakingMapViewController(
    std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
    MatchMakingUIPanelsService& panelsService,
    std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
    std::shared_ptr<core::SceneTypeAccordingMap> sceneTypeAccordingMap)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _ResourceLoaderService(std::move(resourceLoaderService)),
      _SceneTypeAccordingMap(std::move(sceneTypeAccordingMap)),
      _GameModeTextMap{{2,
                        {"MatchMakingPanel/Type/PointCaptureTitle", "MatchMakingPanel/Type/PointCaptureText",
                         "Icons/Items/GameModes/ICON_PC"}},
                       {1,
                        {"MatchMakingPanel/Type/TeamDeathmatchTitle",
                         "MatchMakingPanel/Type/TeamDeathmatchText", "Icons/Items/GameModes/ICON_TDM"}}} {
    // Without the panel the references stay empty and the widget list has no entries; the handler
    // tests each view before use.
    if (auto* panel = panelsService.GetPanel<MatchMakingPanel>()) {
        _HeaderPlaceholder = engine::Ref<MapHeaderPlaceholderContainerView>(
            panel->GetView<MapHeaderPlaceholderContainerView>());
        _HelpPlaceholder =
            engine::Ref<MapHelpContainerPlaceholderView>(panel->GetView<MapHelpContainerPlaceholderView>());
        _HelpContainer = engine::Ref<MapHelpContainerView>(panel->GetView<MapHelpContainerView>());
        _Header = engine::Ref<MapHeaderView>(panel->GetView<MapHeaderView>());
        _Plug = engine::Ref<MatchmakingPlugView>(panel->GetView<MatchmakingPlugView>());
        _MapImageView = engine::Ref<MatchmakingMapView>(panel->GetView<MatchmakingMapView>());
        _MapImageCanvasView =
            engine::Ref<MatchmakingMapCanvasView>(panel->GetView<MatchmakingMapCanvasView>());
        // The order is kept because widget i later takes point i of the control points config.
        for (MatchmakingCPWidgetView* widget : panel->GetViews<MatchmakingCPWidgetView>())
            _CPWidget.emplace_back(widget);
    }
    if (_MapImageCanvasView) _MapImageCanvasView->SetActive(false, 0);
    if (_Plug) _Plug->SetActive(true, 0);
    // Subscribed last, so the handler finds the views and the mode table in place.
    _links += InnerSignalBus->Subscribe<&MatchmakingMapViewController::OnMatchData>(this);
}

void MatchmakingMapViewController::OnMatchData(const matchnet::MatchDataUpdatedSignal& signal) {
    if (!signal.Data) return;
    // Stored before the config checks, so GameMode() reports the new mode even when the map can't
    // be shown.
    _GameMode = signal.Data->GameModeIndex;
    const auto type = static_cast<core::SceneType>(signal.Data->GameMapIndex);
    const std::string sceneName = _SceneTypeAccordingMap
                                      ? _SceneTypeAccordingMap->GetSceneRealName(type).value_or(std::string())
                                      : std::string();

    // A scene named Dock is looked up as SceneData/Dock/MinimapConfig.
    auto* config = _ResourceLoaderService ? _ResourceLoaderService->LoadResource<MinimapSceneConfig>(
                                                "SceneData/" + sceneName + "/MinimapConfig")
                                          : nullptr;
    if (!config) {
        core::ConsoleLog::LogError("Don't have MinimapSceneConfig for " + sceneName);
        return;
    }
    if (config->MinimapLayers.empty()) {
        core::ConsoleLog::LogError("Don't have minimap for " + sceneName);
        return;
    }
    SetShown(_HelpPlaceholder, false);
    SetShown(_HeaderPlaceholder, false);
    // Only the first layer is shown; the check for an empty list above makes front() valid.
    engine::Texture2D* minimap = config->MinimapLayers.front().MinimapTex.get();

    // A mode missing from the table leaves the texts and the icon as they were, but the help
    // container is still shown.
    auto texts = _GameModeTextMap.find(_GameMode);
    if (_HelpContainer) {
        if (texts != _GameModeTextMap.end()) {
            if (_HelpContainer->Header) _HelpContainer->Header->UpdateText(texts->second.TitleKey);
            if (_HelpContainer->Help) _HelpContainer->Help->UpdateText(texts->second.HelpKey);
            if (_HelpContainer->GameModeIcon)
                _HelpContainer->GameModeIcon->set_sprite(ModeIcon(texts->second.IconPath));
        }
        SetShown(_HelpContainer, true);
    }
    if (_Header) {
        if (_Header->MapName) _Header->MapName->UpdateText("MapName/" + sceneName);
        SetShown(_Header, true);
    }

    // Other modes hide the widgets, which also clears those left by an earlier point capture
    // signal.
    if (_GameMode == 2) {
        LayOutControlPoints(sceneName);
    } else {
        for (const auto& widget : _CPWidget) SetShown(widget, false);
    }

    // The texture is set before the canvas group is turned on, so the group appears with the map
    // already in it.
    if (_MapImageView && _MapImageView->Image()) {
        _MapImageView->Image()->set_texture(minimap);
        if (_MapImageCanvasView) _MapImageCanvasView->SetActive(true, AdjustableCanvasGroupView::OwnDuration);
    }
    if (_Plug && _Plug->gameObject()) _Plug->gameObject()->SetActive(false);
}

// The widgets change only when the config has exactly one point for each of them. With 3 points
// and 5 widgets an error is logged and they keep the state they had.
void MatchmakingMapViewController::LayOutControlPoints(const std::string& sceneName) {
    auto* config = _ResourceLoaderService ? _ResourceLoaderService->LoadResource<MinimapControlPointsConfig>(
                                                "SceneData/" + sceneName + "/MinimapControlPointsConfig")
                                          : nullptr;
    if (!config) {
        core::ConsoleLog::LogError("Don't have MinimapControlPointsConfig");
        return;
    }
    if (config->MinimapCPs.size() != _CPWidget.size()) {
        core::ConsoleLog::LogError("CP widget count does not match CP count");
        return;
    }
    for (const auto& widget : _CPWidget) SetShown(widget, true);
    for (std::size_t i = 0; i < _CPWidget.size(); ++i) {
        MatchmakingCPWidgetView* widget = _CPWidget[i].get();
        // An empty reference still uses up its index, so the points after it stay with their own
        // widgets.
        if (!widget) continue;
        const MinimapCPConfig& point = config->MinimapCPs[i];
        widget->set_Text(point.PointName);
        engine::Transform* parent = widget->transform()->parent();
        auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        // Without a parent rect the size counts as 0, which puts the widget at the parent's
        // origin.
        const float w = rect ? rect->rect().width : 0.0f;
        const float h = rect ? rect->rect().height : 0.0f;
        // The configured position is in halves of the parent's size: in a parent of 400 by 200,
        // the point (0.5, -1) lands at (100, -100).
        widget->transform()->set_localPosition(
            {point.PositionOnMinimap.x * w * 0.5f, point.PositionOnMinimap.y * h * 0.5f, 0.0f});
    }
}

// The sprite is created on the first request for a path and reused by later signals. _Icons owns
// it, so the pointer is good as long as the controller lives.
engine::Sprite* MatchmakingMapViewController::ModeIcon(const std::string& path) {
    auto& sprite = _Icons[path];
    if (!sprite) sprite = std::make_unique<engine::Sprite>(path);
    return sprite.get();
}

}  // namespace fox::ui
