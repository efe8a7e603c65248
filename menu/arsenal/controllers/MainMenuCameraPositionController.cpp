#include "menu/arsenal/controllers/MainMenuCameraPositionController.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"
#include "shared-logic/base/EnumNames.h"

namespace fox::menu {

MainMenuCameraPositionController::MainMenuCameraPositionController(
    std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<ui::MainMenuUiPanelsService> uiPanelsService,
    const std::shared_ptr<core::SettingsGameService>& settingsService)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _UiPanelsService(std::move(uiPanelsService)),
      _Settings(settingsService ? settingsService->GetSettings<MenuCameraSettings>() : nullptr) {
    SubscribeToStates();
    SubscribeToSignals();
}

MainMenuCameraPositionController::~MainMenuCameraPositionController() {
    InnerSignalBus->UnSubscribeFromAll(this);
}

template <class TState>
void MainMenuCameraPositionController::SubscribeToState(ui::CallbackType callbackType,
                                                        CameraPositionType position) {
    if (!_UiPanelsService) return;
    _UiPanelsService->AddCallbackToState<TState>(callbackType,
                                                 [this, alive = std::weak_ptr<int>(_Alive), position] {
                                                     if (!alive.expired()) ChangeCameraPosition(position);
                                                 });
}

void MainMenuCameraPositionController::SubscribeToStates() {
    using ui::CallbackType;
    SubscribeToState<ui::WeaponSelectionUIState>(CallbackType::OnEnter, CameraPositionType::Weapon);
    SubscribeToState<ui::ConsumableSelectionUIState>(CallbackType::OnEnter, CameraPositionType::Weapon);
    SubscribeToState<ui::WeaponUpgradeProcessUIState>(CallbackType::OnEnter,
                                                      CameraPositionType::PreviewWeapon);
    SubscribeToState<ui::ArsenalState>(CallbackType::OnEnter, CameraPositionType::FullBodyEquip);
    SubscribeToState<ui::MainMenuState>(CallbackType::OnEnter, CameraPositionType::FullBody);
    SubscribeToState<ui::ClearState>(CallbackType::OnEnter, CameraPositionType::PreviewWeapon);
    SubscribeToState<ui::ClearState>(CallbackType::OnEnter, CameraPositionType::Offer);
    SubscribeToState<ui::ClearState>(CallbackType::OnEnter, CameraPositionType::OfferUnit);
}

void MainMenuCameraPositionController::SubscribeToSignals() {
    InnerSignalBus->Subscribe<BodyPartSlotClickSignal>(
        [this](const BodyPartSlotClickSignal& signal) { OnBodyPartSlotClicked(signal); }, this);
}

void MainMenuCameraPositionController::OnBodyPartSlotClicked(const BodyPartSlotClickSignal& signal) {
    CameraPositionType position = CameraPositionType::FullBody;
    if (_Settings)
        for (const BodyPartSlotContainer& slot : _Settings->_BodyPartSlotSettings)
            if (slot._slotIndex == signal.SlotId) {
                position = slot._positionType;
                break;
            }
    core::ConsoleLog::Log(
        rt::Format("BodyPartSlot {0} click received bya camera controller change state to {1}", signal.SlotId,
                   std::string(shared::EnumName(position))));
    ChangeCameraPosition(position);
}

void MainMenuCameraPositionController::ChangeCameraPosition(CameraPositionType position) {
    if (SignalBus) SignalBus->FireSignal(CameraChangePositionSignal{position});
}

}  // namespace fox::menu
