#pragma once

namespace fox::core {
class Panel;
}
namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The weapon part of the battle canvas: the HUD's weapon and consumable slots with the switcher, the
// crosshair's views, the sniper zoom panel's overlay host.
void BuildWeaponHud(core::Panel& hud);
void BuildCrossHair(core::Panel& crossHair);
void BuildSniperZoom(core::Panel& sniperZoom);
// The consumable widget ("Prefabs/UI/Consumables/ConsumableWidgetView") and the scope overlays
// ("Prefabs/UI/Scopes/SniperScope" and the sights' "Prefabs/UI/Aiming/<kind>").
void RegisterWeaponUiPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content
