/*
 * Finds the melee view under the battle HUD once at load, then passes every melee signal's active
 * flag to it with the fade value.
 */
#include "battle/input/UserInputUiContextService.h"

#include "battle/common/signals/MeleeSignals.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle::input {

void UserInputUiContextService::Load() {
    // Without a UI service or HUD panel the view stays empty and the signals have no effect.
    if (auto* hud = _UiService ? _UiService->GetPanel<ui::GameHudPanel>() : nullptr)
        meleeCanvasView_ = hud->gameObject()->GetComponentInChildren<MeleeCanvasView>(true);
    _SignalBus->Subscribe<weapons::MeleeActiveSignal>(
        [this](const weapons::MeleeActiveSignal& s) {
            if (meleeCanvasView_) meleeCanvasView_->SetActive(s.Active, kMeleeFade);
        },
        this);
}

}  // namespace fox::battle::input

FOX_TYPE(fox::battle::input::MeleeCanvasView)
FOX_TYPE(fox::battle::input::UserInputUiContextService)
