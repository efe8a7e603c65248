#pragma once

#include <memory>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/scene/MenuCameraSettings.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// Moves the menu camera to the framing of each arsenal state on entry, and to a clicked body slot's.
class MainMenuCameraPositionController final : public core::SignalListenerController {
public:
    MainMenuCameraPositionController(std::shared_ptr<core::Context> context,
                                     std::shared_ptr<core::SignalBus> signalBus,
                                     std::shared_ptr<ui::MainMenuUiPanelsService> uiPanelsService,
                                     const std::shared_ptr<core::SettingsGameService>& settingsService);
    ~MainMenuCameraPositionController() override;

private:
    template <class TState>
    void SubscribeToState(ui::CallbackType callbackType, CameraPositionType position);
    void SubscribeToStates();
    void SubscribeToSignals();
    void OnBodyPartSlotClicked(const BodyPartSlotClickSignal& signal);
    void ChangeCameraPosition(CameraPositionType position);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiPanelsService;
    std::shared_ptr<MenuCameraSettings> _Settings;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
