/*
 * Assembles the settings panel's behaviour from small controllers, most of them bound to one
 * toggle type, and opens the panel on ToSettingsSignal. The constructor only stores its arguments;
 * the owner must call Setup to find the panel, build the controllers and subscribe. Back clicks go
 * to the owner's callback, so battle and menu can each leave the panel in their own way.
 */
#include "services/settings/SettingsPanelController.h"

#include "core/contexts/GameContext.h"
#include "core/contexts/MainMenuContext.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/CommonStates.h"
#include "ui/signals/ClickSignals.h"

namespace fox::services::settings {

template <class TContext>
SettingsPanelController<TContext>::SettingsPanelController(
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<PanelsService> uiService,
    std::shared_ptr<core::FGSettingsService> settingsService,
    std::shared_ptr<menu::AccountInfoService> accountInfoService, std::function<void()> onBackClick)
    : _SettingsService(std::move(settingsService)),
      _AccountInfoService(std::move(accountInfoService)),
      _ONBackClick(std::move(onBackClick)),
      _SignalBus(std::move(signalBus)),
      _UiService(std::move(uiService)) {}

// Call it once, or again only after Dispose: links_ is added to, not replaced, so a second call
// would leave two handlers for each signal.
template <class TContext>
void SettingsPanelController<TContext>::Setup() {
    // The panel may be null here and is still passed on; PromocodeViewController, for one, then
    // binds nothing.
    ui::SettingsPanel* panel = _UiService ? _UiService->template GetPanel<ui::SettingsPanel>() : nullptr;
    _SettingsPanel = engine::Ref<ui::SettingsPanel>(panel);
    _PromocodeViewController =
        std::make_unique<PromocodeViewController>(panel, _SignalBus, _AccountInfoService);
    _CameraSettingsController = std::make_unique<UserCameraSettingsController>(panel, _SettingsService);
    _ShootingSettingsController =
        std::make_unique<ToggleController<AimAssistToggle>>(panel, _SettingsService);
    _DevSettingsController = std::make_unique<ToggleController<DevToggle>>(panel, _SettingsService);
    _RagdollSettingsController = std::make_unique<ToggleController<RagdollToggle>>(panel, _SettingsService);
    _ShootByButtonSettingsController =
        std::make_unique<ToggleController<ShootByButtonToggle>>(panel, _SettingsService);
    _AutoShootSettingsController =
        std::make_unique<ToggleController<AutoShootToggle>>(panel, _SettingsService);
    _AutoMeleeAttackSettingsController =
        std::make_unique<ToggleController<AutoMeleeAttackToggle>>(panel, _SettingsService);
    _PurchaseConfirmationSettingsController =
        std::make_unique<ToggleController<PurchaseConfirmationToggle>>(panel, _SettingsService);
    _FpsLevelsController = std::make_unique<ToggleGroupController<FpsLevelToggle>>(panel, _SettingsService);
    _GraphicsLevelsController =
        std::make_unique<ToggleGroupController<GraphicsLevelToggle>>(panel, _SettingsService);
    // The controllers are already built, so a missing bus costs only the two subscriptions below.
    if (!_SignalBus) return;
    links_ += _SignalBus->template SubscribeScoped<ui::ToSettingsSignal>(
        [this](const ui::ToSettingsSignal&) {
            if (_UiService) _UiService->template SetStateGeneric<ui::UserSettingsState>();
        },
        this);
    links_ += _SignalBus->template SubscribeScoped<ui::BackClickSignal>(
        [this](const ui::BackClickSignal&) {
            // Whether the panel is showing is not checked here; that is left to the callback.
            // Calling an empty std::function would throw, hence the test.
            if (_ONBackClick) _ONBackClick();
        },
        this);
}

// Resetting an empty pointer does nothing, so this also works before Setup or a second time.
template <class TContext>
void SettingsPanelController<TContext>::Dispose() {
    // Goes first, so that no signal reaches this object while its controllers are being destroyed.
    links_.Reset();
    // The order the controllers end in.
    _CameraSettingsController.reset();
    _ShootingSettingsController.reset();
    _DevSettingsController.reset();
    _ShootByButtonSettingsController.reset();
    _AutoShootSettingsController.reset();
    _AutoMeleeAttackSettingsController.reset();
    _RagdollSettingsController.reset();
    _PurchaseConfirmationSettingsController.reset();
    _FpsLevelsController.reset();
    _GraphicsLevelsController.reset();
    _PromocodeViewController.reset();
}

// The member bodies are in this .cpp, so a context links only if it is instantiated here; a
// further context needs its own line.
template class SettingsPanelController<core::MainMenuContext>;
template class SettingsPanelController<core::GameContext>;

}  // namespace fox::services::settings
