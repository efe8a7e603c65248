/*
 * Declares the pieces of a sniper scope: two view components for the overlay and its parent, the
 * data group naming the records a unit brings, a controller and the service that supplies it.
 * Control enters the controller through its signal handlers for the toggle, the shot and the
 * weapon switch, and its state can be read back through plain getters. The service gives out
 * controllers per data group and the signal routes, and keeps the services and settings that the
 * controller's constructor asks for.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/signals/AttackSignals.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/SniperZoomSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/definitions/records/ItemSightDef.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::weapons {

// Switches the unit's second (weapon) camera on or off: the cameras' signal.
using ActivateSecondCameraSignal = cameras::ActivateSecondCameraSignal;

// A scope overlay: its canvas is switched with the zoom, its animator plays the shots.
class SniperZoomView final : public core::View {
    FOX_CLASS(SniperZoomView, "SniperZoomView", core::View)
public:
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Animator> Animator;
    // The base goes first, then both references pass through the remap. A Ref field added to this
    // class has to be added here too, or the remap will not reach it.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(Canvas);
        remap(Animator);
    }
};

// Marks the parent of the overlays on the sniper zoom panel.
class ZoomHostView final : public core::View {
    FOX_CLASS(ZoomHostView, "ZoomHostView", core::View)
};

// The records a unit has to offer for the scope. They are shared pointers, so the controller sees
// changes that other holders of the same records make.
class SniperDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(SniperDataGroup, "GamePlay.Weapons.SniperDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    // The macro names the base group and all five fields, so a record added above has to be listed
    // here as well.
    FOX_DATA_GROUP(SniperDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(DriverData),
                   FOX_GROUP_FIELD(ItemEquipmentData), FOX_GROUP_FIELD(AnimatorsData))
};

// The scope of the local player's gun: a fade to black, the overlay and the interface's sniper state
// when aiming with a sight that has one, and back again.
class SniperZoomController final : public DataGroupController<SniperDataGroup> {
    FOX_CLASS(SniperZoomController, "GamePlay.Weapons.SniperZoomController",
              DataGroupController<SniperDataGroup>)
public:
    SniperZoomController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                         std::shared_ptr<core::ILogger> logger, std::shared_ptr<core::SignalBus> bus,
                         std::shared_ptr<GameUiService> uiService,
                         std::shared_ptr<aim::AimSettings> aimSettings,
                         std::shared_ptr<core::IResourceLoaderService> resources);

    void OnToggle(const ToggleSniperZoomSignal& signal);
    void OnShot(const std::shared_ptr<ShootLocalSignal>& signal);
    // The signal is accepted and changes nothing in this controller.
    void OnLive(const LiveLocalSignal&) {}
    void OnWeaponSwitched(const std::shared_ptr<SwitchWeaponSignal>& signal);

    bool HasAimingUI() const { return _HasAimingUI; }
    bool IsAimed() const { return _IsAimed; }
    bool IsAimShooting() const { return _IsAimShooting; }
    // A borrowed pointer to the view that overlay_ refers to at the moment. Ask again rather than
    // keeping it, because overlay_ can be set to another view.
    SniperZoomView* Overlay() const { return overlay_.get(); }

private:
    std::shared_ptr<shared::ItemSightDef> Sight() const;
    // The flag comes in with either value, so the handler must not take a call as proof that the
    // fade ran to its end.
    void OnFadeCompleted(bool completed);
    SniperZoomView* TakeOverlay(const std::string& name);

    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<ui::SniperZoomPanel> _Panel;
    engine::Ref<ZoomHostView> _ZoomHost;
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<aim::AimSettings> _AimSettings;
    std::shared_ptr<core::IResourceLoaderService> _Resources;
    // Overlay views grouped by name. Each name has a list, so several views of one name can be
    // held side by side, and one name's views are not mixed with another's.
    std::map<std::string, std::vector<engine::Ref<SniperZoomView>>> _Pool;
    engine::Ref<SniperZoomView> overlay_;
    // All the flags start false, so a new controller reports no aiming, no aiming interface and no
    // shot until a handler changes them.
    bool _Current = false;
    bool _IsAimed = false;
    bool _HasAimingUI = false;
    bool _IsAimShooting = false;
    bool _IsRechargable = false;
    engine::Ref<engine::Animator> _SniperSightAnimator;
};

// One sniper zoom controller per unit simulated here and driven by its user.
class SniperZoomContextService final : public battle::GameContextService {
    FOX_CLASS(SniperZoomContextService, "GamePlay.Weapons.SniperZoomContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(SniperZoomContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_ResourceLoaderService))
public:
    // Takes nothing, so the three services listed as dependencies are still null right after
    // construction and must not be used before they are filled in.
    SniperZoomContextService() = default;

    void Load() override;
    void Unload() override;
    // The group comes in as the general interface, so its concrete kind has to be established
    // before the fields of SniperDataGroup can be read.
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    DataControllersProcessor::Routes GetSubscriptions() override;

private:
    void SetupUnitOf(const std::shared_ptr<shared::protocol::UnitData>& unit);

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    // Not among the declared dependencies, so the service has to fill it itself before passing it
    // to a controller.
    std::shared_ptr<aim::AimSettings> _AimSettings;
};

}  // namespace fox::battle::weapons
