/*
 * Connects the menu's camera signals and the frame event to a MenuCameraRigViewController. Load
 * subscribes, takes the rig view from the container and builds the controller; from then on
 * framing signals go to SetTarget, look-at signals to OnLookAt and frames to Update. Unload ends
 * the subscriptions before it destroys the controller they call.
 */
#include "menu/scene/MainMenuContextCameraService.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "menu/scene/MenuCameraRigView.h"

namespace fox::menu {

void MainMenuContextCameraService::Load() {
    _Links += _SignalBus->SubscribeScoped<CameraChangePositionSignal>(
        [this](const CameraChangePositionSignal& signal) {
            // The subscription is older than the controller, so a signal that arrives in between
            // is dropped.
            if (_MenuCameraRigViewController) _MenuCameraRigViewController->SetTarget(signal.Type);
        },
        this);
    _Links += _SignalBus->SubscribeScoped<CameraLookAtSignal>(
        [this](const CameraLookAtSignal& signal) { OnLookAt(signal); }, this);
    std::shared_ptr<MenuCameraRigView> view;
    if (_Container && _Container->IsRegistred<MenuCameraRigView>())
        view = _Container->Resolve<MenuCameraRigView>();
    // The container holds this service: keeping it past the look-up would keep both alive for good.
    _Container.reset();
    if (!view) core::ConsoleLog::LogError("The menu scene has no MenuCameraRigView");
    // Built even for a null view, which the controller checks for. Its constructor already asks
    // for the default framing.
    _MenuCameraRigViewController =
        std::make_unique<MenuCameraRigViewController>(view.get(), _SignalBus, _SettingsGameService);
    if (auto* frames = _FrameEventProvider.get())
        _Links += frames->OnUpdate().Subscribe<&MainMenuContextCameraService::OnFrame>(this);
}

void MainMenuContextCameraService::Unload() {
    _Links.Reset();
    _MenuCameraRigViewController.reset();
}

void MainMenuContextCameraService::OnFrame() {
    if (_MenuCameraRigViewController) _MenuCameraRigViewController->Update();
}

void MainMenuContextCameraService::OnLookAt(const CameraLookAtSignal& signal) {
    if (!_MenuCameraRigViewController) return;
    // Upgrade uses both position and rotation, Weapon only the position; a signal of another type
    // changes nothing.
    if (signal.Type == CameraPositionType::Upgrade)
        _MenuCameraRigViewController->LookAtUpgrade(signal.ViewPoint, signal.CameraRotation);
    else if (signal.Type == CameraPositionType::Weapon)
        _MenuCameraRigViewController->SetCameraPosition("Weapon", signal.ViewPoint);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::MainMenuContextCameraService)
