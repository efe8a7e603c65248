#pragma once

#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/settings/FGSettingsService.h"
#include "runtime/ScopedSubscription.h"
#include "ui/customization/CustomizableUIElement.h"
#include "ui/customization/UICustomizationService.h"

namespace fox::battle::hud {

// Places the battle interface's customizable elements by the player's stored layout of the active
// shooting mode at the battle's start, and again at every change of that mode.
class GameHUDCustomizationGameService final : public battle::GameContextService {
    FOX_CLASS(GameHUDCustomizationGameService, "GamePlay.UI.GameHUDCustomizationGameService",
              battle::GameContextService)
    FOX_DEPENDENCIES(GameHUDCustomizationGameService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_Customization), FOX_DEPENDENCY(_FgSettingsService))
public:
    void Load() override;
    void Unload() override;

    const std::vector<ui::CustomizableUIElement*>& Elements() const { return elements_; }

private:
    void Apply();

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<ui::UICustomizationService> _Customization;
    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::vector<ui::CustomizableUIElement*> elements_;
    rt::ScopedSubscription setting_;  // last: it ends before what it uses
};

}  // namespace fox::battle::hud
