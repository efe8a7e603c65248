#pragma once

namespace fox::core {
class Panel;
}
namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The user settings panel's controls, the same in the menu and in the battle: a switch per yes-or-no
// setting, the frame-rate (0 to 2) and graphics (0 to 3) level toggles, the sensitivity slider, the
// promo code field with its send button, the player id with its copy button and the version label.
void BuildSettingsPanelControls(core::Panel& panel);

// The menu's copy of the battle interface for its layout editor: the elements under the battle's ids,
// the editor's save and reset buttons, its tip and sliders, and the settings panel's two ways in (one
// per layout). Registers the editor's selection frame ("Prefabs/UI/Customization/...SelectionView").
void BuildMenuHudEditor(core::Panel& settings, core::Panel& hud, core::Panel& rightButtons,
                        core::Panel& controls);
void RegisterHudEditorPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content
