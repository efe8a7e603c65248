/*
 * Gathers the controllers of the settings panel's controls, and the services they work through,
 * into one object whose life bounds theirs. The controllers bind to controls while they are being
 * constructed, so they need the panel first: a ToggleController built on a null panel finds no
 * switch and stays unbound. Destruction goes through Dispose, and the fields are declared so that
 * subscriptions go first, then controllers, then the panel reference and the services.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "menu/scene/AccountInfoService.h"
#include "runtime/ScopedSubscription.h"
#include "services/settings/PromocodeViewController.h"
#include "services/settings/SettingsViews.h"
#include "services/settings/ToggleController.h"
#include "services/settings/ToggleGroupController.h"
#include "services/settings/UserCameraSettingsController.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/UiPanelsService.h"

namespace fox::services::settings {

// The user settings panel of a scene (the menu's or the battle's): a controller per control, the
// way into the panel, and the owner's handling of the back action.
template <class TContext>
class SettingsPanelController final {
public:
    using PanelsService = ui::UiPanelsService<TContext>;

    SettingsPanelController(std::shared_ptr<core::SignalBus> signalBus,
                            std::shared_ptr<PanelsService> uiService,
                            std::shared_ptr<core::FGSettingsService> settingsService,
                            std::shared_ptr<menu::AccountInfoService> accountInfoService,
                            std::function<void()> onBackClick);
    // Dispose also runs here after an owner has called it directly, so it has to bear a second
    // call.
    ~SettingsPanelController() { Dispose(); }
    // Declaring the copy operations also suppresses the implicit moves, so the object keeps one
    // address for its whole life and a captured this stays right.
    SettingsPanelController(const SettingsPanelController&) = delete;
    SettingsPanelController& operator=(const SettingsPanelController&) = delete;

    void Setup();
    void Dispose();

    // Borrowed, and null while the reference holds no panel, so callers check it before use.
    ui::SettingsPanel* Panel() const { return _SettingsPanel.get(); }

private:
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<menu::AccountInfoService> _AccountInfoService;
    std::function<void()> _ONBackClick;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<PanelsService> _UiService;
    engine::Ref<ui::SettingsPanel> _SettingsPanel;

    std::unique_ptr<UserCameraSettingsController> _CameraSettingsController;
    // Despite the field's name, this one drives the AimAssistToggle and so the "AimAssistEnabled"
    // setting.
    std::unique_ptr<ToggleController<AimAssistToggle>> _ShootingSettingsController;
    std::unique_ptr<ToggleController<DevToggle>> _DevSettingsController;
    // This controller and the next write the same key, "ShootByButtonEnabled"; each follows the
    // other's writes through its subscription to the setting's Changed.
    std::unique_ptr<ToggleController<ShootByButtonToggle>> _ShootByButtonSettingsController;
    std::unique_ptr<ToggleController<AutoShootToggle>> _AutoShootSettingsController;
    std::unique_ptr<ToggleController<AutoMeleeAttackToggle>> _AutoMeleeAttackSettingsController;
    std::unique_ptr<ToggleController<RagdollToggle>> _RagdollSettingsController;
    std::unique_ptr<ToggleController<PurchaseConfirmationToggle>> _PurchaseConfirmationSettingsController;
    // A group takes every toggle of its type in the panel, not just the first, so the separate
    // toggle types are what keep frame-rate and graphics levels apart.
    std::unique_ptr<ToggleGroupController<FpsLevelToggle>> _FpsLevelsController;
    std::unique_ptr<ToggleGroupController<GraphicsLevelToggle>> _GraphicsLevelsController;
    std::unique_ptr<PromocodeViewController> _PromocodeViewController;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::settings
