#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// Slides the item panel's side panels in for the two upgrade-process screens, and shows the
// arsenal's background when the main menu is left for the arsenal, hiding it on every return.
class ArsenalAnimationController {
public:
    ArsenalAnimationController(std::shared_ptr<ui::MainMenuUiPanelsService> uiService,
                               ArsenalBackgroundAnimatorView* backgroundAnimatorView);

private:
    void ConfigAnimation();
    void SetPanelFraction(int fraction);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    engine::Ref<ArsenalBackgroundAnimatorView> _BackgroundAnimatorView;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
