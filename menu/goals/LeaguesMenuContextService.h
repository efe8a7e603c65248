/*
 * Declares a menu service that owns its signal controllers and holds what they are built from: the
 * context, the resource loader and the panels. Those dependencies must be set before Load, which
 * hands them on. Callers can also read the controllers or send them a signal directly, without the
 * bus.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "menu/scene/SignalListenerList.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The menu's leagues screen and the lobby's leagues button: the button opens the screen, which checks
// the levels the player's scores reach.
class LeaguesMenuContextService final : public core::MenuContextService {
    FOX_CLASS(LeaguesMenuContextService, "Menu.Features.Leagues.LeaguesMenuContextService",
              core::MenuContextService)
    FOX_DEPENDENCIES(LeaguesMenuContextService, FOX_DEPENDENCY(_CoreContext),
                     FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_UiService))
public:
    ~LeaguesMenuContextService() override;

    void Load() override;
    void Unload() override;

    const std::vector<std::unique_ptr<core::SignalListenerController>>& Controllers() const {
        return _SignalListeners.Controllers();
    }
    template <class T>
    void SendSignalToControllers(const T& signal) const {
        _SignalListeners.SendSignalToControllers(signal);
    }

private:
    std::shared_ptr<core::CoreContext> _CoreContext;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    // Declared last, so it is destroyed first, while the services its controllers were built from
    // are still held here.
    SignalListenerList _SignalListeners;
};

}  // namespace fox::menu
