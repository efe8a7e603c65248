/*
 * Declares the menu service that owns the profile panel's controller from Load to Unload. The
 * services in its dependency table must be set before Load, which passes the account and client
 * data on to the controller. The signal bus is not declared here but comes from the base class.
 */
#pragma once

#include <memory>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/UserPersonalizationSettingsController.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The profile panel: its nickname field and avatar follow the account, and the lobby's avatar button
// opens the panel.
class UserProfileService final : public core::MenuContextService {
    FOX_CLASS(UserProfileService, "Menu.Features.UserProfile.UserProfileService", core::MenuContextService)
    FOX_DEPENDENCIES(UserProfileService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_AccountInfoService),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    ~UserProfileService() override;

    void Load() override;
    void Unload() override;

    // Null before Load and after Unload. The service keeps ownership, so callers must not store
    // the pointer beyond Unload.
    UserPersonalizationSettingsController* Personalization() const { return _Personalization.get(); }

private:
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<AccountInfoService> _AccountInfoService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    std::unique_ptr<UserPersonalizationSettingsController> _Personalization;
};

}  // namespace fox::menu
