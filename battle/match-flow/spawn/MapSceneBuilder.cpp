#include "battle/match-flow/spawn/MapSceneBuilder.h"

#include <algorithm>
#include <filesystem>

#include "battle/common/interactables/ShootingRangeBuilder.h"
#include "battle/common/modes/ControlPointControllers.h"
#include "battle/common/navigation/MapNavigationBaker.h"
#include "core/logging/ConsoleLog.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "match-network/state/ControlPointsSettings.h"
#include "ui/markers/SurfaceViews.h"

namespace fox::battle {

MapScene MapSceneBuilder::Build(const matchnet::match::MapLayout& layout) {
    MapScene scene;
    auto* root = engine::GameObject::Create("Map " + layout.SceneName);
    scene.Root = root;

    auto* geometry = engine::GameObject::Create("Geometry", root->transform());
    for (const auto& box : layout.Geometry) {
        auto* object = engine::GameObject::Create(box.Layer, geometry->transform());
        // The default layer until the engine's layer table names the battle's layers.
        if (const int layer = engine::LayerMask::NameToLayer(box.Layer); layer >= 0) object->set_layer(layer);
        object->transform()->set_position({box.Centre.x, box.Centre.y, box.Centre.z});
        object->AddComponent<engine::BoxCollider>()->set_size({box.Size.x, box.Size.y, box.Size.z});
        // The sample maps' blocks are all concrete: their steps and impacts sound of stone.
        object->AddComponent<ui::StoneSurfaceMonoData>();
    }

    auto* spawns = engine::GameObject::Create("PlayersSpawnSettings", root->transform());
    std::vector<engine::Ref<PlayersSpawnGroup>> groups;
    for (std::size_t g = 0; g < layout.SpawnGroups.size(); ++g) {
        const auto& data = layout.SpawnGroups[g];
        auto* groupObject =
            engine::GameObject::Create("SpawnGroup " + std::to_string(g), spawns->transform());
        auto* group = groupObject->AddComponent<PlayersSpawnGroup>();
        group->DefaultTeamOwner = data.DefaultTeam;
        for (std::size_t p = 0; p < data.Points.size(); ++p) {
            const auto& point = data.Points[p];
            auto* pointObject =
                engine::GameObject::Create("SpawnPoint " + std::to_string(p), groupObject->transform());
            pointObject->transform()->set_position({point.x, point.y, point.z});
            pointObject->transform()->set_rotation(engine::Quaternion::Euler(0, point.Yaw, 0));
            pointObject->AddComponent<SpawnView>();
            pointObject->AddComponent<SpawnPointObserver>();
            auto* trigger = pointObject->AddComponent<engine::SphereCollider>();
            trigger->set_radius(SpawnPointRadius);
            trigger->set_isTrigger(true);
        }
        group->OnValidate();
        groups.emplace_back(group);
    }
    scene.SpawnSettings = spawns->AddComponent<PlayersSpawnSettings>();
    scene.SpawnSettings->CollectGroups();

    auto* cameras = engine::GameObject::Create("SpawnGroupSceneObject", root->transform());
    scene.SpawnGroups = cameras->AddComponent<SpawnGroupSceneObject>();
    scene.SpawnGroups->PlayersSpawnGroups = groups;
    for (std::size_t t = 0; t < layout.RespawnCameras.size(); ++t) {
        const auto& spot = layout.RespawnCameras[t];
        auto* camera = engine::GameObject::Create("RespawnCamera " + std::to_string(t), cameras->transform());
        camera->transform()->set_position({spot.x, spot.y, spot.z});
        auto* shot = camera->AddComponent<engine::VirtualCamera>();
        shot->Priority = RespawnCameraView::Priority;
        shot->AddTransposer();
        auto* view = camera->AddComponent<RespawnCameraView>();
        view->_VirtualCamera = engine::Ref<engine::VirtualCamera>(shot);
        scene.SpawnGroups->PlayerRespawnCameras.emplace_back(view);
    }

    // Every map has one, empty on a map without control points: the scene config reads it.
    scene.ControlPoints =
        engine::Ref<matchnet::ControlPointsSettings>(matchnet::ControlPointsSettings::Create(layout));
    scene.ControlPoints->transform()->SetParent(root->transform());
    // Standing on a point is being within its radius on the ground, whatever the height.
    // From the objects: the settings list its views only once it awakes, which a scene being built
    // has not done yet.
    for (auto* view : scene.ControlPoints->GetComponentsInChildren<matchnet::ControlPointLevelView>(true)) {
        auto* capsule = view->gameObject()->AddComponent<engine::CapsuleCollider>();
        capsule->set_radius(view->Radius);
        capsule->set_height(ControlPointTriggerHeight);
        capsule->set_isTrigger(true);
        view->gameObject()->AddComponent<modes::TriggerView>()->OnValidate();
    }

    // The minimap covers the square around the layout's minimap rectangle; the playable, art and
    // terrain squares are that square until a layout names them.
    const float halfX = (layout.MinimapMax.x - layout.MinimapMin.x) * 0.5f;
    const float halfZ = (layout.MinimapMax.z - layout.MinimapMin.z) * 0.5f;
    if (halfX > 0.0f || halfZ > 0.0f) {
        auto* bounds = engine::GameObject::Create("MinimapBounds", root->transform());
        bounds->transform()->set_position({(layout.MinimapMin.x + layout.MinimapMax.x) * 0.5f, 0.0f,
                                           (layout.MinimapMin.z + layout.MinimapMax.z) * 0.5f});
        const float half = std::max(halfX, halfZ);
        scene.MinimapBounds = engine::Ref<ui::MinimapBounds>(bounds->AddComponent<ui::MinimapBounds>());
        scene.MinimapBounds->MinimapBoundsSize = half;
        auto* map = bounds->AddComponent<ui::MapBounds>();
        map->GameBoundsSize = map->ArtworkBoundsSize = map->TerrainBoundsSize = half;
    }

    if (!layout.Geometry.empty()) {
        std::string error;
        scene.NavMesh =
            engine::NavMeshData::Build(Nodes::MapNavigationBaker::NavMeshSource(layout), {}, error);
        if (!scene.NavMesh)
            core::ConsoleLog::LogError("Map " + layout.SceneName + ": no navigation mesh: " + error);
        engine::NavMesh::SetActive(scene.NavMesh);
    }
    return scene;
}

void MapSceneBuilder::BuildFromContent(const std::string& mapsDir, const std::string& sceneName) {
    std::error_code error;
    if (!std::filesystem::exists(
            std::filesystem::path(mapsDir) / sceneName / matchnet::match::MapLayout::FileName, error))
        return;
    try {
        const MapScene scene = Build(matchnet::match::MapLayout::Read(mapsDir, sceneName));
        ShootingRangeBuilder::BuildFromContent(mapsDir, sceneName,
                                               scene.Root ? scene.Root->transform() : nullptr);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError("Map " + sceneName + ": " + e.what());
    }
}

}  // namespace fox::battle
