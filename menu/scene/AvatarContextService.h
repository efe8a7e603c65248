#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/scene/SignalListenerList.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The lobby's avatar picture, drawn again after every back and every avatar chosen; the avatar panel
// is entered on its signal.
class AvatarContextService final : public core::MenuContextService {
    FOX_CLASS(AvatarContextService, "Menu.Features.Avatar.AvatarContextService", core::MenuContextService)
    FOX_DEPENDENCIES(AvatarContextService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    ~AvatarContextService() override;

    void Load() override;
    void Unload() override;

    // The icon id the lobby avatar was last drawn from ("avatar_3").
    const std::string& ShownAvatar() const { return _ShownAvatar; }

private:
    void RefreshLobbyAvatar();
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    SignalListenerList _SignalListeners;
    std::string _ShownAvatar;
};

}  // namespace fox::menu
