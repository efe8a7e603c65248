/*
 * Drives the menu's camera rig through animator triggers and places single child cameras by name.
 * Both rely on text: a framing's enum name is its trigger, and a camera is found under the name of
 * its game object. SetTarget, and each Update during a blend, also fire a signal that asks for a
 * background update. The view may be missing, so it is fetched and checked before each use.
 */
#include "menu/scene/MenuCameraRigViewController.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shared-logic/base/EnumNames.h"
#include "ui/background/UIBackgroundSignals.h"

namespace fox::menu {

MenuCameraRigViewController::MenuCameraRigViewController(
    MenuCameraRigView* view, std::shared_ptr<core::SignalBus> signalBus,
    const std::shared_ptr<core::SettingsGameService>& settingsGameService)
    : _CameraRigView(view), _SignalBus(std::move(signalBus)) {
    if (settingsGameService) _Settings = settingsGameService->GetSettings<MenuCameraSettings>();
    // Cameras are keyed by object name, so names must be unique within the rig: of two alike, the
    // later replaces the earlier.
    if (view && view->_CameraRig)
        for (engine::VirtualCamera* camera : view->_CameraRig->ChildCameras())
            _Cameras[camera->gameObject()->name()] = engine::Ref<engine::VirtualCamera>(camera);
    SetTarget(_Settings ? _Settings->_Default : CameraPositionType::FullBody);
    _ActiveUpgradeCamera = kUpgradeCameraA;
    _FreeUpgradeCamera = kUpgradeCameraB;
}

void MenuCameraRigViewController::SetTrigger(const std::string& trigger) {
    MenuCameraRigView* view = _CameraRigView.get();
    if (view && view->_Animator) view->_Animator->SetTrigger(trigger);
}

void MenuCameraRigViewController::SetTarget(CameraPositionType type) {
    SetTrigger(std::string(shared::EnumName(type)));
    if (_SignalBus) _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
}

engine::VirtualCamera* MenuCameraRigViewController::Camera(const std::string& cameraName) const {
    auto it = _Cameras.find(cameraName);
    engine::VirtualCamera* camera = it == _Cameras.end() ? nullptr : it->second.get();
    if (!camera) core::ConsoleLog::LogError("Menu camera rig has no camera " + cameraName);
    return camera;
}

void MenuCameraRigViewController::SetCameraPosition(const std::string& cameraName,
                                                    const engine::Vector3& position) {
    // This position is relative to the camera's parent, while SetCameraRotation and LookAtUpgrade
    // set world values.
    if (engine::VirtualCamera* camera = Camera(cameraName)) camera->transform()->set_localPosition(position);
}

void MenuCameraRigViewController::SetCameraRotation(const std::string& cameraName,
                                                    const engine::Quaternion& rotation) {
    if (engine::VirtualCamera* camera = Camera(cameraName)) camera->transform()->set_rotation(rotation);
}

void MenuCameraRigViewController::LookAtUpgrade(const engine::Vector3& viewPoint,
                                                const engine::Quaternion& rotation) {
    // The camera to be used must exist, else nothing changes: no swap, no trigger.
    engine::VirtualCamera* camera = Camera(_ActiveUpgradeCamera);
    if (!camera) return;
    // The two cameras take turns, so the one placed last stays put while the other is moved. At
    // first Active is kUpgradeCameraA: the first call moves A, and after the swap A is in Free and
    // is triggered; the second call moves and triggers B. The trigger must therefore be read from
    // _FreeUpgradeCamera, after the swap.
    std::swap(_ActiveUpgradeCamera, _FreeUpgradeCamera);
    camera->transform()->SetPositionAndRotation(viewPoint, rotation);
    SetTrigger(_FreeUpgradeCamera);
}

void MenuCameraRigViewController::Update() {
    MenuCameraRigView* view = _CameraRigView.get();
    // During a blend the picture changes from frame to frame, so the request is repeated each
    // time; once the rig is at rest no signal is fired here.
    if (view && view->_CameraRig && view->_CameraRig->IsBlending() && _SignalBus)
        _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
}

}  // namespace fox::menu
