#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/scene/MenuCameraRigView.h"
#include "menu/scene/MenuCameraSettings.h"

namespace fox::menu {

// Drives the menu camera rig: a framing is the animator trigger of its name; the weapon and the two
// upgrade cameras are placed on their targets; while the rig blends the UI background is redrawn.
class MenuCameraRigViewController {
public:
    static constexpr const char* kUpgradeCameraA = "Upgrade1";
    static constexpr const char* kUpgradeCameraB = "Upgrade2";

    // Starts the rig in the settings' default framing.
    MenuCameraRigViewController(MenuCameraRigView* view, std::shared_ptr<core::SignalBus> signalBus,
                                const std::shared_ptr<core::SettingsGameService>& settingsGameService);

    void SetTarget(CameraPositionType type);
    void SetCameraPosition(const std::string& cameraName, const engine::Vector3& position);
    void SetCameraRotation(const std::string& cameraName, const engine::Quaternion& rotation);
    // Frames an upgrade with the upgrade camera not in use, so the rig blends from one to the other.
    void LookAtUpgrade(const engine::Vector3& viewPoint, const engine::Quaternion& rotation);
    void Update();

    const std::string& ActiveUpgradeCamera() const { return _ActiveUpgradeCamera; }
    const std::string& FreeUpgradeCamera() const { return _FreeUpgradeCamera; }

private:
    // The rig's camera of that name; a name it lacks is logged.
    engine::VirtualCamera* Camera(const std::string& cameraName) const;
    void SetTrigger(const std::string& trigger);

    engine::Ref<MenuCameraRigView> _CameraRigView;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<MenuCameraSettings> _Settings;
    std::string _ActiveUpgradeCamera;
    std::string _FreeUpgradeCamera;
    std::map<std::string, engine::Ref<engine::VirtualCamera>> _Cameras;
};

}  // namespace fox::menu
