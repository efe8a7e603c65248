#pragma once

#include "core/di/MenuContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::menu {

// The menu scene's camera rig: its animator, whose triggers pick a framing, and the state-driven
// camera that blends between the framings' child cameras.
class MenuCameraRigView final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(MenuCameraRigView, "MainMenu.Camera.MenuCameraRigView",
              core::SceneGameObject<core::MenuContainer>)
public:
    engine::Ref<engine::Animator> _Animator;
    engine::Ref<engine::StateDrivenCamera> _CameraRig;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Animator);
        remap(_CameraRig);
    }
};

}  // namespace fox::menu
