/*
 * Declares the view type that marks the melee controls and the service that switches it, so the
 * service can find the controls by type among the HUD's children.
 */
#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/settings/FGSettingsService.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/core/Ref.h"

namespace fox::battle::input {

// The melee controls of the battle HUD.
class MeleeCanvasView final : public core::CanvasGroupView {
    FOX_CLASS(MeleeCanvasView, "MeleeCanvasView", core::CanvasGroupView)
};

// Shows the HUD's melee controls while melee is active.
class UserInputUiContextService final : public battle::GameContextService {
    FOX_CLASS(UserInputUiContextService, "GamePlay.LocalInput.UserInputUiContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(UserInputUiContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SettingsService))

public:
    static constexpr float kMeleeFade = 0.21f;

    // Needs the signal bus in place. The UI service may be absent.
    void Load() override;

private:
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    // Filled once in Load, and tested before each use because it may be empty.
    engine::Ref<MeleeCanvasView> meleeCanvasView_;
};

}  // namespace fox::battle::input
