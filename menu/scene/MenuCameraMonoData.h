#pragma once

#include "core/di/MenuContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/post-process/FGMenuPostProcessController.h"

namespace fox::menu {

// The menu camera's data: its post-process controller, for the menu's vignette.
class MenuCameraMonoData final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(MenuCameraMonoData, "MenuCameraMonoData", core::SceneGameObject<core::MenuContainer>)
public:
    engine::Ref<ui::FGMenuPostProcessController> PostProcessController;

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(PostProcessController); }
};

}  // namespace fox::menu
