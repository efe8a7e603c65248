#pragma once

#include <memory>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/scene/CameraLookAtSignal.h"
#include "menu/scene/MenuCameraRigViewController.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu {

// The menu's camera: framing and look-at signals to the camera rig of the menu scene, and the rig's
// per-frame step while the menu is loaded.
class MainMenuContextCameraService final : public core::MenuContextService {
    FOX_CLASS(MainMenuContextCameraService, "MainMenu.Camera.MainMenuContextCameraService",
              core::MenuContextService)
    FOX_DEPENDENCIES(MainMenuContextCameraService, FOX_DEPENDENCY(_Container),
                     FOX_DEPENDENCY(_FrameEventProvider), FOX_DEPENDENCY(_SettingsGameService))
public:
    void Load() override;
    void Unload() override;

    // Null until loaded, or without a rig in the menu scene.
    MenuCameraRigViewController* Controller() const { return _MenuCameraRigViewController.get(); }

private:
    void OnLookAt(const CameraLookAtSignal& signal);
    void OnFrame();

    std::shared_ptr<core::MenuContainer> _Container;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::unique_ptr<MenuCameraRigViewController> _MenuCameraRigViewController;
    rt::ScopedSubscriptions _Links;
};

}  // namespace fox::menu
