/*
 * Builds a battle map's scene objects from its layout and look. Build hangs geometry, spawns,
 * respawn cameras, control points, minimap bounds and scene settings under one root and returns
 * references to them in a MapScene. Order matters: spawn groups are collected once their points
 * exist, and the look comes after the minimap bounds it refers to. BuildFromContent reads both
 * files, runs Build, lets ShootingRangeBuilder work under the same root and logs what goes wrong.
 */
#include "battle/match-flow/spawn/MapSceneBuilder.h"

#include <algorithm>
#include <filesystem>

#include "battle/common/interactables/ShootingRangeBuilder.h"
#include "battle/common/modes/ControlPointControllers.h"
#include "battle/common/navigation/MapNavigationBaker.h"
#include "core/battle-helpers/GodModeSceneSettings.h"
#include "core/battle-helpers/SkyboxSettings.h"
#include "core/logging/ConsoleLog.h"
#include "core/scene-settings/FogSettings.h"
#include "core/scene-settings/RegisteredSceneSettings.h"
#include "core/scene-settings/ShaderGlobalSettings.h"
#include "core/scene-settings/WindSettings.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/LayerMask.h"
#include "match-network/state/ControlPointsSettings.h"
#include "ui/markers/SurfaceViews.h"
#include "ui/post-process/ColorCorrectionModule.h"
#include "ui/scene-settings/MinimapSettings.h"

namespace fox::battle {

namespace {

// A box of the given size around its object: six outward quads with flat normals.
engine::Mesh MapBoxMesh(const engine::Vector3& size) {
    engine::Mesh mesh;
    // Half edges along each axis: a size of (4, 2, 6) gives 2, 1 and 3, so the box spans -2 to 2,
    // -1 to 1 and -3 to 3 around its object.
    const engine::Vector3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0), z(0, 0, size.z / 2);
    const auto quad = [&mesh](engine::Vector3 c, engine::Vector3 u, engine::Vector3 v) {
        // Index of this quad's first corner. The quads share no vertices, which keeps the normals
        // flat: the box has 24 vertices and 12 triangles, and the second quad's indices are 4, 5,
        // 6 and 4, 6, 7.
        const auto first = static_cast<std::int32_t>(mesh.vertices.size());
        const engine::Vector3 n = engine::Vector3::Cross(u, v).normalized();
        for (const engine::Vector3& p : {c - u - v, c + u - v, c + u + v, c - u + v}) {
            mesh.vertices.push_back(p);
            mesh.normals.push_back(n);
        }
        // Both triangles run through the corners in the order they were added, which turns the
        // same way as Cross(u, v), so winding and normal agree.
        mesh.triangles.insert(mesh.triangles.end(),
                              {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    // In every call the cross product of the second and third arguments points along the first: y
    // cross z is +x, and for the opposite face the two are swapped, since z cross y is -x.
    // Swapping them in one call alone would turn that face inwards.
    quad(x, y, z);
    quad(-x, z, y);
    quad(y, z, x);
    quad(-y, x, z);
    quad(z, x, y);
    quad(-z, y, x);
    // Needs all six quads in place, since the bounds come from the vertices.
    mesh.RecalculateBounds();
    return mesh;
}

// Creates a child object named after the component type and copies the look's values into it in
// order. A look without values still gets its component, with empty lists.
template <class TKind>
void AddGodModeLook(engine::GameObject* parent, const MapLook::GodMode& look) {
    engine::GameObject* object = engine::GameObject::Create(rt::TypeOf<TKind>().Name(), parent->transform());
    auto* kind = object->AddComponent<TKind>();
    for (const auto& [name, value] : look.Floats) kind->_FloatValues.push_back({name, value});
    for (const auto& [name, value] : look.Colors) kind->_ColorValues.push_back({name, value});
}

// The look's scene settings, made on an inactive object and woken together once filled in.
engine::GameObject* BuildMapLook(engine::GameObject* root, const MapLook& look, const MapScene& scene) {
    auto* rendering = engine::GameObject::Create("Rendering", root->transform());
    rendering->SetActive(false);

    auto* fog = rendering->AddComponent<core::FogSettings>();
    fog->DistanceExponent = look.FogSettings.DistanceExponent;
    fog->HeightExponent = look.FogSettings.HeightExponent;
    fog->HeightOffset = look.FogSettings.HeightOffset;
    fog->MaxFogValue = look.FogSettings.MaxFogValue;
    fog->FogBloom = look.FogSettings.FogBloom;
    fog->FogColor = look.FogSettings.FogColor;
    fog->UseFogTex = look.FogSettings.UseFogTex;
    fog->EnableFog = look.FogSettings.EnableFog;
    rendering->AddComponent<core::ColorSettings>()->SceneAlbedoColor = look.SceneAlbedoColor;
    rendering->AddComponent<core::GlobalEmission>()->_Value = look.Emission;
    auto* halo = rendering->AddComponent<core::HaloSettings>();
    halo->HaloMaterial = std::make_shared<engine::Material>("Hidden/SunHalo");
    halo->HorizontalOffset = look.HaloHorizontalOffset;
    halo->VerticalOffset = look.HaloVerticalOffset;
    rendering->AddComponent<core::ShadowsSettings>()->SupportProjectedShadows = look.ProjectedShadows;
    auto* sky = rendering->AddComponent<core::SkyboxSettings>();
    sky->SkyboxMaterial = std::make_shared<engine::Material>("Skybox");
    sky->SkyboxMaterial->set_color(look.SkyColor);
    auto* post = rendering->AddComponent<core::PostProcessingSettings>();
    for (const auto& vignette : look.Vignettes)
        post->VignetteDatas.push_back({vignette.Name, vignette.Amount, vignette.Power});
    post->VignetteSwitchSpeed = look.VignetteSwitchSpeed;
    // Without a grade no table is made and LUT keeps the component's own initial value.
    if (look.HasColorGrade)
        post->LUT =
            ui::ColorCorrectionModule::GradeTable(look.GradeLift, look.GradeGain, look.GradeSaturation);

    // The indices follow the order of the names in MapLook::Parse; a change there must be made
    // here as well.
    AddGodModeLook<core::StandardGodModeSettings>(rendering, look.GodModes[0]);
    AddGodModeLook<core::WinGodModeSettings>(rendering, look.GodModes[1]);
    AddGodModeLook<core::DefeatGodModeSettings>(rendering, look.GodModes[2]);
    AddGodModeLook<core::DrawGodModeSettings>(rendering, look.GodModes[3]);
    AddGodModeLook<core::NoneGodModeSettings>(rendering, look.GodModes[4]);

    auto* wind = engine::GameObject::Create("Wind", rendering->transform());
    for (std::size_t i = 0; i < look.Wind.size(); ++i) {
        const MapLook::WindWave& data = look.Wind[i];
        auto* driver = engine::GameObject::Create("Wave " + std::to_string(i), wind->transform());
        // The wave component is given no direction of its own: the yaw goes into the rotation of
        // the object carrying it, which is why each wave has a separate object.
        driver->transform()->set_rotation(engine::Quaternion::Euler(0, data.Yaw, 0));
        auto* wave = driver->AddComponent<core::WindWaveSettings>();
        wave->Amplitude = data.Amplitude;
        wave->Length = data.Length;
        wave->Speed = data.Speed;
        wave->Steepness = data.Steepness;
    }
    wind->AddComponent<core::WindSettings>();

    // The sun the maps are drawn under, from high in the south-west.
    auto* sun = engine::GameObject::Create("Sun", rendering->transform());
    sun->transform()->set_rotation(engine::Quaternion::Euler(60, 30, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->set_type(engine::LightType::Directional);
    light->set_intensity(0.7f);

    // Without layers the component is not added at all, so a background colour or resolution in
    // the look then has no effect.
    if (!look.MinimapLayers.empty()) {
        auto* minimap = rendering->AddComponent<ui::MinimapSettings>();
        minimap->BackgroundColor = look.MinimapBackground;
        minimap->TargetResolution = look.MinimapResolution;
        // An empty reference when the layout has no minimap rectangle, even if the look names
        // layers to bake.
        minimap->_Bounds = scene.MinimapBounds;
        minimap->_Fog = engine::Ref<core::FogSettings>(fog);
        for (const auto& layer : look.MinimapLayers)
            minimap->MinimapBakingLayers.push_back({layer.Name, layer.Altitude, layer.Depth, {}});
    }
    rendering->SetActive(true);
    return rendering;
}

}  // namespace

// Names are compared exactly, so "base" in lower case gets the same grey as any unknown layer.
engine::Color MapSceneBuilder::LayerColor(const std::string& layer) {
    if (layer == "Base") return {0.62f, 0.6f, 0.56f, 1.0f};
    if (layer == "Movement") return {0.45f, 0.55f, 0.4f, 1.0f};
    return {0.5f, 0.5f, 0.55f, 1.0f};
}

// An empty layout still gives a root, spawn settings, a camera holder, control point settings and
// the look's objects; only MinimapBounds and NavMesh stay empty.
MapScene MapSceneBuilder::Build(const matchnet::match::MapLayout& layout, const MapLook& look) {
    MapScene scene;
    auto* root = engine::GameObject::Create("Map " + layout.SceneName);
    scene.Root = root;

    auto* geometry = engine::GameObject::Create("Geometry", root->transform());
    for (const auto& box : layout.Geometry) {
        auto* object = engine::GameObject::Create(box.Layer, geometry->transform());
        // The default layer until the engine's layer table names the battle's layers.
        if (const int layer = engine::LayerMask::NameToLayer(box.Layer); layer >= 0) object->set_layer(layer);
        object->transform()->set_position({box.Centre.x, box.Centre.y, box.Centre.z});
        // The size goes into the collider here and into the mesh below, not into the transform's
        // scale. Both must be built from the same numbers, or units would collide with something
        // other than what is drawn.
        object->AddComponent<engine::BoxCollider>()->set_size({box.Size.x, box.Size.y, box.Size.z});
        object->AddComponent<engine::MeshFilter>()->sharedMesh =
            MapBoxMesh({box.Size.x, box.Size.y, box.Size.z});
        // Each box gets a material of its own, so recolouring one later leaves the other boxes of
        // its layer alone.
        auto material = std::make_shared<engine::Material>("Standard");
        material->set_color(LayerColor(box.Layer));
        object->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({std::move(material)});
        // The sample maps' blocks are all concrete: their steps and impacts sound of stone.
        object->AddComponent<ui::StoneSurfaceMonoData>();
    }

    auto* spawns = engine::GameObject::Create("PlayersSpawnSettings", root->transform());
    // Gathered while the groups are made and handed to the SpawnGroupSceneObject further down, so
    // both refer to the same groups.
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
            // Only the yaw is taken from the layout, so a spawn point faces some way along the
            // ground and is never tilted.
            pointObject->transform()->set_rotation(engine::Quaternion::Euler(0, point.Yaw, 0));
            pointObject->AddComponent<SpawnView>();
            pointObject->AddComponent<SpawnPointObserver>();
            auto* trigger = pointObject->AddComponent<engine::SphereCollider>();
            trigger->set_radius(SpawnPointRadius);
            trigger->set_isTrigger(true);
        }
        // Called by hand once the owner and all points are set; any earlier it would run on a
        // group that is still incomplete.
        group->OnValidate();
        groups.emplace_back(group);
    }
    scene.SpawnSettings = spawns->AddComponent<PlayersSpawnSettings>();
    // Comes after the loop because the groups must already be under this object when they are
    // collected.
    scene.SpawnSettings->CollectGroups();

    auto* cameras = engine::GameObject::Create("SpawnGroupSceneObject", root->transform());
    scene.SpawnGroups = cameras->AddComponent<SpawnGroupSceneObject>();
    // Keeps the layout's order: entry 0 is the object named SpawnGroup 0.
    scene.SpawnGroups->PlayersSpawnGroups = groups;
    for (std::size_t t = 0; t < layout.RespawnCameras.size(); ++t) {
        const auto& spot = layout.RespawnCameras[t];
        auto* camera = engine::GameObject::Create("RespawnCamera " + std::to_string(t), cameras->transform());
        // The layout gives a position only; the camera's rotation is left as created.
        camera->transform()->set_position({spot.x, spot.y, spot.z});
        auto* shot = camera->AddComponent<engine::VirtualCamera>();
        shot->Priority = RespawnCameraView::Priority;
        shot->AddTransposer();
        auto* view = camera->AddComponent<RespawnCameraView>();
        view->_VirtualCamera = engine::Ref<engine::VirtualCamera>(shot);
        // Appended in layout order, so a view's index here equals its index in RespawnCameras;
        // reordering the loop would change which camera an index finds.
        scene.SpawnGroups->PlayerRespawnCameras.emplace_back(view);
    }

    // Every map has one, empty on a map without control points: the scene config reads it.
    scene.ControlPoints =
        engine::Ref<matchnet::ControlPointsSettings>(matchnet::ControlPointsSettings::Create(layout));
    // Create is given only the layout, not the root, so its object has to be moved into the map's
    // tree afterwards.
    scene.ControlPoints->transform()->SetParent(root->transform());
    // Standing on a point is being within its radius on the ground, whatever the height.
    // From the objects: the settings list its views only once it awakes, which a scene being built
    // has not done yet.
    for (auto* view : scene.ControlPoints->GetComponentsInChildren<matchnet::ControlPointLevelView>(true)) {
        auto* capsule = view->gameObject()->AddComponent<engine::CapsuleCollider>();
        capsule->set_radius(view->Radius);
        capsule->set_height(ControlPointTriggerHeight);
        capsule->set_isTrigger(true);
        // Added last, when the capsule already has its size and is marked as a trigger.
        view->gameObject()->AddComponent<modes::TriggerView>()->OnValidate();
    }

    // The minimap covers the square around the layout's minimap rectangle; the playable, art and
    // terrain squares are that square until a layout names them.
    const float halfX = (layout.MinimapMax.x - layout.MinimapMin.x) * 0.5f;
    const float halfZ = (layout.MinimapMax.z - layout.MinimapMin.z) * 0.5f;
    // One positive side is enough, so a rectangle that is flat along one axis still gets a square.
    // No bounds are made when both sides are zero or reversed.
    if (halfX > 0.0f || halfZ > 0.0f) {
        auto* bounds = engine::GameObject::Create("MinimapBounds", root->transform());
        bounds->transform()->set_position({(layout.MinimapMin.x + layout.MinimapMax.x) * 0.5f, 0.0f,
                                           (layout.MinimapMin.z + layout.MinimapMax.z) * 0.5f});
        // The longer half side is used so the whole rectangle fits. For x from -40 to 60 and z
        // from -30 to 30 the halves are 50 and 30, the centre is (10, 0, 0), and the square
        // reaches from -50 to 50 in z.
        const float half = std::max(halfX, halfZ);
        scene.MinimapBounds = engine::Ref<ui::MinimapBounds>(bounds->AddComponent<ui::MinimapBounds>());
        scene.MinimapBounds->MinimapBoundsSize = half;
        auto* map = bounds->AddComponent<ui::MapBounds>();
        map->GameBoundsSize = map->ArtworkBoundsSize = map->TerrainBoundsSize = half;
    }

    // Must follow the minimap block: the look's minimap settings copy scene.MinimapBounds, and
    // earlier they would get an empty reference.
    scene.Rendering = BuildMapLook(root, look, scene);

    if (!layout.Geometry.empty()) {
        std::string error;
        scene.NavMesh =
            engine::NavMeshData::Build(Nodes::MapNavigationBaker::NavMeshSource(layout), {}, error);
        // A failed bake is logged and not thrown, so the map is still returned, with a null
        // NavMesh.
        if (!scene.NavMesh)
            core::ConsoleLog::LogError("Map " + layout.SceneName + ": no navigation mesh: " + error);
        // Reached after a failed bake too, with a null pointer; a layout without geometry skips
        // the call and leaves the active mesh as it was.
        engine::NavMesh::SetActive(scene.NavMesh);
    }
    return scene;
}

void MapSceneBuilder::BuildFromContent(const std::string& mapsDir, const std::string& sceneName) {
    std::error_code error;
    // The error code overload does not throw: a path that cannot be examined counts as having no
    // layout, and the function returns without logging.
    if (!std::filesystem::exists(
            std::filesystem::path(mapsDir) / sceneName / matchnet::match::MapLayout::FileName, error))
        return;
    try {
        // Both files are read as arguments, before Build starts, so one that cannot be read throws
        // while no scene object has been made yet.
        const MapScene scene =
            Build(matchnet::match::MapLayout::Read(mapsDir, sceneName), MapLook::Read(mapsDir, sceneName));
        // Inside the same try block, so an exception from here is logged as well, but the map
        // objects made above are not removed.
        ShootingRangeBuilder::BuildFromContent(mapsDir, sceneName,
                                               scene.Root ? scene.Root->transform() : nullptr);
    } catch (const std::exception& e) {
        // The exception ends here: callers get no result to check and learn of a failure only from
        // the log.
        core::ConsoleLog::LogError("Map " + sceneName + ": " + e.what());
    }
}

}  // namespace fox::battle
