#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "runtime/ScopedSubscription.h"
#include "ui/minimap/MiniMapSettings.h"
#include "ui/minimap/MiniMapView.h"
#include "ui/minimap/MinimapBounds.h"
#include "ui/minimap/MinimapSceneConfig.h"

namespace fox::battle::hud {

// The minimap that turns with the local player: the heading points up, the picture of the storey
// the player is on slides underneath so that the player's point stays at the window's centre.
class MiniMapService final : public battle::GameContextService {
    FOX_CLASS(MiniMapService, "Gameplay.Features.MiniMap.MiniMapService", battle::GameContextService)
    FOX_DEPENDENCIES(MiniMapService, FOX_DEPENDENCY(_ResourceLoader), FOX_DEPENDENCY(_MinimapBounds),
                     FOX_DEPENDENCY(_UpdateProvider), FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_SettingsService), FOX_DEPENDENCY(_SceneTypeAccordingMap))

public:
    static constexpr float kWrapLimit = 200.0f;

    void Load() override;
    void Unload() override;

    void OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void Tick();

    float Rotation() const { return _Rotation; }
    const ui::MinimapLayerConfig* CurrentLayer() const { return _CurrentLayer; }
    // The first layer whose altitude is above the height; none without a configuration.
    const ui::MinimapLayerConfig* LayerFor(float height) const;

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    engine::Ref<ui::MinimapBounds> _MinimapBounds;
    std::shared_ptr<core::UnityEventProvider> _UpdateProvider;
    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::SettingsGameService> _SettingsService;
    std::shared_ptr<core::SceneTypeAccordingMap> _SceneTypeAccordingMap;
    // Found at load (the scene's configuration resource, the minimap panel's view); kept when not found.
    engine::Ref<ui::MinimapSceneConfig> _SceneConfig;
    engine::Ref<ui::MiniMapView> _MiniMapView;

private:
    void ShowLayer(const ui::MinimapLayerConfig* layer);
    static float YawOf(const engine::Transform& t);

    engine::Ref<engine::Transform> _CurrentUnit;
    const ui::MinimapLayerConfig* _CurrentLayer = nullptr;
    std::shared_ptr<ui::MiniMapSettings> _MiniMapSettings;
    float _Rotation = 0;
    float _PreviousUserRotation = 0;
    rt::ScopedSubscriptions links_;
    rt::ScopedSubscription tick_;  // last: it ends before what it uses
};

}  // namespace fox::battle::hud
