/*
 * Declares the menu service that keeps the lobby's nickname view up to date. The dependency table
 * names the panels and account services; Load uses them to find the view, which View() then hands
 * out.
 */
#pragma once

#include <memory>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "menu/scene/AccountInfoService.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/UserNameView.h"

namespace fox::menu {

// The lobby's nickname: the account's at load, then every nickname sent to the rules.
class NickNameContextService final : public core::MenuContextService {
    FOX_CLASS(NickNameContextService, "Menu.Features.NickName.NickNameContextService",
              core::MenuContextService)
    FOX_DEPENDENCIES(NickNameContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_AccountInfoService))
public:
    ~NickNameContextService() override;

    void Load() override;

    ui::UserNameView* View() const { return _UserNameView.get(); }

private:
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<AccountInfoService> _AccountInfoService;
    // Empty until Load finds the view, and still empty if the lobby has none, so View() can return
    // null.
    engine::Ref<ui::UserNameView> _UserNameView;
};

}  // namespace fox::menu
