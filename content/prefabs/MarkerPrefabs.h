#pragma once

namespace fox::core {
class Panel;
}
namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The minimap panel: a masked window (its `MiniMapView`) over the turning map with its picture, and
// the grouped marker canvas of the minimap layer ("ControlPoints", "Player", "Ally", "Hostile").
void BuildMiniMapPanel(core::Panel& panel);
// The marker manager panel's canvas of the battle screen's markers, the screen's size.
void BuildMarkerManagerPanel(core::Panel& panel);
// The control points' marker widgets under "Prefabs/UI/Marker/" (the pre-warm step pools every
// widget of the folder).
void RegisterMarkerPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content
