/*
 * Gathers the customizable elements under the UI service's panels at load, has the customization
 * service lay out that list, and lays out the same list again whenever the shoot-by-button setting
 * changes. A missing service only drops its own step.
 */
#include "battle/hud/controls/GameHUDCustomizationGameService.h"

#include "core/ui/Panel.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::hud {

void GameHUDCustomizationGameService::Load() {
    elements_.clear();
    if (_UiService)
        for (const auto& panel : _UiService->Panels())
            if (panel)
                for (auto* element :
                     panel->gameObject()->GetComponentsInChildren<ui::CustomizableUIElement>(true))
                    elements_.push_back(element);
    Apply();
    auto setting = _FgSettingsService
                       ? _FgSettingsService->GetValue<bool>(ui::UICustomizationService::ShootByButtonSetting)
                       : nullptr;
    // The customization service heard the change first and has switched the layout.
    if (setting) setting_ = setting->Changed().Subscribe([this](bool) { Apply(); });
}

void GameHUDCustomizationGameService::Apply() {
    if (_Customization) _Customization->ProcessElements(elements_);
}

void GameHUDCustomizationGameService::Unload() {
    // The subscription goes first, so no setting change can lay out the list once it is being
    // emptied.
    setting_.Reset();
    elements_.clear();
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::GameHUDCustomizationGameService)
