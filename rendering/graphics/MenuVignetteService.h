#pragma once

#include <memory>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/MenuContainer.h"
#include "engine/core/Ref.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/post-process/FGMenuPostProcessController.h"

namespace fox::rendering {

// The menu's vignette: "Menu", and "Offer" while the shop's offer is open.
class MenuVignetteService final : public core::MenuContextService {
    FOX_CLASS(MenuVignetteService, "GamePlay.FeedBack.MenuVignetteService", core::MenuContextService)
    FOX_DEPENDENCIES(MenuVignetteService, FOX_DEPENDENCY(_Container), FOX_DEPENDENCY(_UiService))
public:
    static constexpr const char* MenuState = "Menu";
    static constexpr const char* OfferStateName = "Offer";

    void Load() override;
    void Unload() override { *_Alive = false; }

    ui::FGMenuPostProcessController* Controller() const { return _Controller.get(); }

private:
    void Select(const char* state);

    std::shared_ptr<core::MenuContainer> _Container;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    engine::Ref<ui::FGMenuPostProcessController> _Controller;
    // The interface's callbacks cannot be taken back: they check this first.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::rendering
