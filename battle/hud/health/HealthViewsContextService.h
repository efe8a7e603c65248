#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/containers/MappedIntArray.h"
#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/HealthViewSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/HealthViewUpdateController.h"
#include "battle/common/ui/ViewController.h"
#include "battle/hud/markers/UnitInfoMarker.h"
#include "battle/hud/minimap/MiniMapMarkers.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "ui/minimap/MiniMapView.h"
#include "ui/minimap/MinimapBounds.h"

namespace fox::battle::hud {

// A unit's minimap marker: a provider on a child of the unit's view.
class UnitMinimapWidgetController final : public ViewController {
public:
    static constexpr float kHeadHeight = 1.8f;

    // `overHead`: 1.8 up from the view (a remote unit); else at the view's own position.
    UnitMinimapWidgetController(const std::shared_ptr<HealthDataGroup>& unit,
                                std::shared_ptr<NewVisibilityData> sight, engine::Camera* camera,
                                HealthShowProvider show, ui::MinimapBounds* bounds, ui::MiniMapView* view,
                                std::shared_ptr<ui::MiniMapSettings> settings, bool overHead = true);
    MiniMapUnitInfoMarkerProvider* Provider() const { return _MarkerProvider.get(); }

private:
    engine::Ref<engine::Camera> _CameraData;
    engine::Ref<MiniMapUnitInfoMarkerProvider> _MarkerProvider;
    engine::Ref<engine::Transform> _UnitView;
};

// Gives every unit of the battle its information views as its data is created: the local player
// the health panel's bars and a minimap icon, every other unit a minimap icon and an over-head
// widget. Ticks them every frame and late frame, shows the killer's values on the health panel while
// the local player is dead, and applies the developer mode's bot marking.
class HealthViewsContextService final : public battle::GameContextService {
    FOX_CLASS(HealthViewsContextService, "GamePlay.Health.HealthViewsContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(HealthViewsContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_MinimapBounds), FOX_DEPENDENCY(_UpdateProvider),
                     FOX_DEPENDENCY(_SettingsService), FOX_DEPENDENCY(_ResourceLoader))

public:
    using Controllers = std::vector<std::shared_ptr<ViewController>>;

    void Load() override;
    void Unload() override;

    void OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnDriverChanged(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnDeath(const DeathLocalSignal& signal);
    void OnLive(const LiveLocalSignal& signal);
    void OnMarkBots(bool on);
    void Tick();
    void LateTick();

    // The unit's controllers (empty for an unknown id).
    const Controllers& ControllersOf(std::int32_t id) const;
    HealthViewUpdateController* LocalHpController() const { return _LocalHpController.get(); }
    const std::shared_ptr<HealthShowDataGroup>& LocalShow() const { return _LocalUnitDataGroup; }
    bool MarkingBots() const { return _MarkBots; }

    std::shared_ptr<GameUiService> _GameUiService;
    engine::Ref<ui::MinimapBounds> _MinimapBounds;
    std::shared_ptr<core::UnityEventProvider> _UpdateProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsService;
    // Where a widget comes from when the pre-warm step has none left (or made none).
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;

private:
    void LocalViews(const std::shared_ptr<HealthDataGroup>& group,
                    const std::shared_ptr<shared::protocol::UnitData>& unit);
    core::UnitInfoView* TakeWidget();
    engine::Camera* Camera() const;
    HealthShowProvider ShowProvider();
    Controllers& EntryOf(std::int32_t id);
    void RefreshLateOrder();
    void LookUpCamera();

    std::unique_ptr<MappedIntArray<Controllers>> _ViewsControllers;
    std::shared_ptr<HealthShowDataGroup> _LocalUnitDataGroup;
    std::shared_ptr<HealthDataGroup> _LocalHealthDataGroup;
    // The battle's main camera, looked up again at most twice a second while there is none; the
    // widgets read it through a weak link.
    std::shared_ptr<engine::Ref<engine::Camera>> cameraCell_ =
        std::make_shared<engine::Ref<engine::Camera>>();
    int cameraLookupIn_ = 0;
    std::shared_ptr<std::shared_ptr<HealthShowDataGroup>> localShowCell_ =
        std::make_shared<std::shared_ptr<HealthShowDataGroup>>();
    std::shared_ptr<HealthViewUpdateController> _LocalHpController;
    engine::Ref<ui::MiniMapView> _MiniMapView;
    engine::Ref<engine::Transform> _RemoteHpAreaView;
    std::shared_ptr<ui::MiniMapSettings> _MiniMapSettings;
    bool _MarkBots = false;
    // The units met so far, by id: the killer's values come from here.
    std::map<std::int32_t, std::shared_ptr<HealthDataGroup>> units_;
    Controllers none_;
    // The entries' late-frame controllers in slot order, found again whenever an entry changes.
    std::vector<ILateUpdatable*> lateOrder_;
    rt::ScopedSubscriptions links_;
    rt::ScopedSubscription tick_;
    rt::ScopedSubscription lateTick_;
};

}  // namespace fox::battle::hud
