/*
 * Declares the menu service that owns the level controllers and the list through which signals
 * reach them.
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

// The level-up panel and the lobby's user widget, redrawn on every level-up and experience change.
class LevelMenuContextService final : public core::MenuContextService {
    FOX_CLASS(LevelMenuContextService, "Menu.Features.Level.LevelMenuContextService",
              core::MenuContextService)
    FOX_DEPENDENCIES(LevelMenuContextService, FOX_DEPENDENCY(_CoreContext),
                     FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_UiService))
public:
    ~LevelMenuContextService() override;

    void Load() override;
    void Unload() override;

    // Ownership stays with the list: pointers taken from here must not be kept past DisposeAll,
    // which both Load and Unload call.
    const std::vector<std::unique_ptr<core::SignalListenerController>>& Controllers() const {
        return _SignalListeners.Controllers();
    }

private:
    // Not used by this service itself, only handed on to both controllers.
    std::shared_ptr<core::CoreContext> _CoreContext;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    // Signals reach the controllers through this list alone, so a new controller must be added to
    // it in Load.
    SignalListenerList _SignalListeners;
};

}  // namespace fox::menu
