/*
 * Fills the lobby's map dropdown and publishes a function that tells which scene type is chosen.
 * Load finds the view, builds the selection state, fills the list and fires SceneSelectLoaded with
 * that function. The state is shared with the function, while the last position read is static and
 * so outlasts the service.
 */
#include "menu/scene/SceneSelectService.h"

#include <exception>

#include "core/logging/ConsoleLog.h"
#include "core/scenes/SceneSelectLoaded.h"
#include "core/scenes/SceneType.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/LobbyPanel.h"

namespace fox::menu {

void SceneSelectService::Load() {
    auto* lobby = _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr;
    _DropdownView = engine::Ref<ui::DropdownView>(lobby ? lobby->GetView<ui::DropdownView>() : nullptr);
    const bool randomMap = _MatchmakerSettings && _MatchmakerSettings->GameLevelsSettings &&
                           _MatchmakerSettings->GameLevelsSettings->RandomMap;
    if (ui::DropdownView* view = _DropdownView.get()) view->gameObject()->SetActive(!randomMap);
    _Selection = std::make_shared<Selection>();
    _Selection->Dropdown =
        engine::Ref<engine::Dropdown>(_DropdownView ? _DropdownView->Dropdown.get() : nullptr);
    // Captures the shared selection and not this, so the function stays usable after the service
    // is destroyed.
    _GetSelectedIndex = [selection = _Selection] { return SelectedSceneType(*selection); };
    try {
        FillDropdown();
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Got exception while initialize scene drop down: ") +
                                   e.what());
    }
    // Fired even when filling failed, so listeners still receive the function.
    _SignalBus->FireSignal(core::SceneSelectLoaded{_GetSelectedIndex});
}

void SceneSelectService::FillDropdown() {
    std::vector<std::string>& names = _Selection->SceneNames;
    names.clear();
    engine::Dropdown* dropdown = _Selection->Dropdown.get();
    if (dropdown) dropdown->ClearOptions();
    for (int i = 0; i < core::SceneTypes::Count; ++i) {
        const auto type = static_cast<core::SceneType>(i);
        const std::optional<bool> gameScene =
            _SceneResourcesConfig ? _SceneResourcesConfig->GameScene(type) : std::nullopt;
        // No value means the configuration lacks the type, which is logged; false means a known
        // scene that is not for battle, which is left out silently.
        if (!gameScene) {
            core::ConsoleLog::LogError("ERROR: <color=red>You must add scene: -=" +
                                       core::SceneTypes::Name(type) + "=- to SceneResourcesConfig!!</color>");
            continue;
        }
        if (*gameScene) names.push_back(core::SceneTypes::Name(type));
    }
    if (!dropdown) return;
    dropdown->AddOptions(names);
    // The last entry is the default. With three names that is position 2; a remembered 1 gives 1,
    // and a remembered 4 no longer fits and gives 0.
    int position = static_cast<int>(names.size()) - 1;
    if (_LastSelected && *_LastSelected >= 0 && *_LastSelected < static_cast<int>(names.size())) {
        position = *_LastSelected;
    } else if (_LastSelected) {
        core::ConsoleLog::LogWarning(
            "The map chosen last is no longer a game scene; the first one is chosen");
        position = 0;
    }
    dropdown->set_value(position);
}

std::optional<int> SceneSelectService::SelectedSceneType(const Selection& selection) {
    engine::Dropdown* dropdown = selection.Dropdown.get();
    if (!dropdown) return std::nullopt;
    const int position = dropdown->value();
    // Remembers the list position, not the scene type, and does so before the range check.
    _LastSelected = position;
    if (position < 0 || position >= static_cast<int>(selection.SceneNames.size())) return std::nullopt;
    // Goes through the name because skipped types shift positions: if only types 0 and 2 are game
    // scenes, position 1 means type 2.
    const std::optional<core::SceneType> type =
        core::SceneTypes::Parse(selection.SceneNames[static_cast<std::size_t>(position)]);
    return type ? std::optional<int>(static_cast<int>(*type)) : std::nullopt;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::SceneSelectService)
