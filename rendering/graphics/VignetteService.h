#pragma once

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "ui/post-process/FGGamePostProcessController.h"

namespace fox::rendering {

// The battle's vignette per interface state: "Default" at load, then the end screens' own targets
// on entering them; nothing changes it back.
class VignetteService final : public core::GameContextService {
    FOX_CLASS(VignetteService, "GamePlay.FeedBack.VignetteService", core::GameContextService)
    FOX_DEPENDENCIES(VignetteService, FOX_DEPENDENCY(_GameUiService))
public:
    static constexpr const char* DefaultState = "Default";

    void Load() override;
    void Unload() override { *_Alive = false; }

    // The first controller of the scene rig's second camera, or null.
    ui::FGGamePostProcessController* Controller() const { return _Controller.get(); }

private:
    void Select(const char* state);

    std::shared_ptr<battle::GameUiService> _GameUiService;
    engine::Ref<ui::FGGamePostProcessController> _Controller;
    // The interface's callbacks cannot be taken back: they check this first.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::rendering
