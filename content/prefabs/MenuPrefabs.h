#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the menu's canvas ("Prefabs/UI/Builds/MenuCanvas"): a panel for every class the menu's
// states show, its shared panel, the arsenal panel with the equipment set buttons and the character
// summary, the item panel with its side-panel slide; and the set button template the arsenal panel
// uses ("Prefabs/UI/Equipment/EquipmentItemView"), the battle HUD's: one template serves both.
void RegisterMenuPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content
