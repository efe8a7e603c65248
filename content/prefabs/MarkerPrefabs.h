#pragma once

#include "engine/math/Vector2.h"

namespace fox::core {
class Panel;
}
namespace fox::engine {
class GameObject;
class ResourceStore;
}  // namespace fox::engine
namespace fox::ui {
class HealthView;
}

namespace fox::content {

// The minimap panel: a masked window (its `MiniMapView`) over the turning map with its picture, and
// the grouped marker canvas of the minimap layer ("ControlPoints", "Player", "Ally", "Hostile").
void BuildMiniMapPanel(core::Panel& panel);
// The marker manager panel's canvas of the battle screen's markers, the screen's size.
void BuildMarkerManagerPanel(core::Panel& panel);
// The marker widgets under "Prefabs/UI/Marker/" (the pre-warm step pools every widget of the folder):
// the control points' screen marker, minimap label and area, the units' minimap icon ("UnitMarker");
// and the over-head widget "Prefabs/UI/UnitHealth/UnitInfoView".
void RegisterMarkerPrefabs(engine::ResourceStore& resources);
// A health view's four bars of `size` (health over its expected bar, armour above), its fade group and
// side colours.
void BuildHealthBars(ui::HealthView& view, engine::Vector2 size);
// The over-head widget: arrow, avatar, bars and name, each faded from 0.
void BuildUnitInfoView(engine::GameObject& root);

}  // namespace fox::content
