#pragma once

#include <memory>
#include <string>

#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "battle/match-flow/spawn/MapLook.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/state/ControlPointsSettings.h"
#include "ui/minimap/MinimapBounds.h"

namespace fox::battle {

// What a battle map puts in the scene.
struct MapScene {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<PlayersSpawnSettings> SpawnSettings;
    engine::Ref<SpawnGroupSceneObject> SpawnGroups;
    std::shared_ptr<engine::NavMeshData> NavMesh;
    // One level view per control point of the layout, under the root.
    engine::Ref<matchnet::ControlPointsSettings> ControlPoints;
    // The square the minimap covers (with the map's bounds on the same object); none without one.
    engine::Ref<ui::MinimapBounds> MinimapBounds;
    // The scene settings of the map's look, under the root.
    engine::Ref<engine::GameObject> Rendering;
};

// Makes a map's scene from its layout: the static boxes on their layers (drawn in their layer's
// colour), the spawn groups with their points (position, facing, a trigger that sees the unit walk off),
// the respawn cameras by team and the navigation mesh, made the active one; the control points' level
// views; and from its look the scene settings, a sun and the minimap bake's settings.
class MapSceneBuilder {
public:
    // A spawn point's trigger radius.
    static constexpr float SpawnPointRadius = 1.5f;
    // The height of a control point's trigger.
    static constexpr float ControlPointTriggerHeight = 20.0f;

    static MapScene Build(const matchnet::match::MapLayout& layout, const MapLook& look = {});
    // The colour a static box of that physics layer is drawn in.
    static engine::Color LayerColor(const std::string& layer);
    // The scene of a map the content lays out ("<mapsDir>/<scene>/Map.json", its look from
    // "Look.json" beside it); a map without a layout stays empty, a layout or look that cannot be read
    // is logged and builds nothing.
    static void BuildFromContent(const std::string& mapsDir, const std::string& sceneName);
};

}  // namespace fox::battle
