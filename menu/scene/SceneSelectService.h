#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/core/Ref.h"
#include "menu/scene/ISceneResourcesConfig.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/DropdownView.h"

namespace fox::menu {

// The lobby's list of battle maps, shown when matchmaking does not pick a random map: the game scenes
// of the scene resources configuration, the one chosen last in this process preselected (else the
// last). Its selection function, handed to the scene manager, gives matchmaking the chosen map.
class SceneSelectService final : public core::MenuContextService {
    FOX_CLASS(SceneSelectService, "Menu.Features.SceneSelect.SceneSelectService", core::MenuContextService)
    FOX_DEPENDENCIES(SceneSelectService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_MatchmakerSettings),
                     FOX_DEPENDENCY(_SceneResourcesConfig))
public:
    void Load() override;

    const std::vector<std::string>& SceneNames() const { return _Selection->SceneNames; }
    const std::function<std::optional<int>()>& GetSelectedIndex() const { return _GetSelectedIndex; }
    static std::optional<int> LastSelected() { return _LastSelected; }
    // A new process's state, for tests.
    static void ForgetLastSelected() { _LastSelected.reset(); }

private:
    // What the selection function reads: matchmaking calls it after the menu has gone.
    struct Selection {
        engine::Ref<engine::Dropdown> Dropdown;
        std::vector<std::string> SceneNames;
    };

    void FillDropdown();
    static std::optional<int> SelectedSceneType(const Selection& selection);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<core::MatchmakerConnectionSettings> _MatchmakerSettings;
    std::shared_ptr<ISceneResourcesConfig> _SceneResourcesConfig;
    engine::Ref<ui::DropdownView> _DropdownView;
    std::shared_ptr<Selection> _Selection = std::make_shared<Selection>();
    std::function<std::optional<int>()> _GetSelectedIndex;
    static inline std::optional<int> _LastSelected;
};

}  // namespace fox::menu
