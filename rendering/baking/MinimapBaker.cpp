/*
 * Photographs a scene's minimap layers from above and packs the pictures, with a JSON description
 * of them, into a list of files held in memory. Bake walks the layers in order, calling
 * RenderLayer for the picture and PictureName for the name that the file and its JSON entry share.
 * Nothing is written to disk here; the caller receives paths and bytes.
 */
#include "rendering/baking/MinimapBaker.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasRasterizer.h"
#include "runtime/Json.h"

namespace fox::rendering {

std::shared_ptr<engine::RenderTexture> MinimapBaker::RenderLayer(ui::MinimapSettings& settings,
                                                                 std::size_t layer) {
    ui::MinimapBounds* bounds = settings._Bounds.get();
    // Checked before any group is disabled, so an early return leaves the scene as it was.
    if (!bounds || layer >= settings.MinimapBakingLayers.size()) return nullptr;
    const ui::MinimapBakingLayerConfig& config = settings.MinimapBakingLayers[layer];
    for (const auto& group : config.ExcludedObjectsGroups)
        if (group) group->Disable();

    const int side = settings.TargetResolution;
    auto target = std::make_shared<engine::RenderTexture>(side, side, 16);
    auto* cameraObject = engine::GameObject::Create("MinimapBakeCamera");
    const engine::Vector3 centre = bounds->transform()->position();
    cameraObject->transform()->set_position({centre.x, config.Altitude, centre.z});
    // Straight down with north up: the picture's right is +x, its top +z.
    cameraObject->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(bounds->MinimapBoundsSize);
    camera->set_nearClipPlane(0.01f);
    // Measured from the camera downwards: with Altitude 100 and Depth 150, the picture reaches
    // down to y = -50.
    camera->set_farClipPlane(config.Depth);
    camera->set_backgroundColor(settings.BackgroundColor);
    camera->set_cullingMask(settings.LayerMask);
    camera->set_targetTexture(target.get());
    camera->Render();
    // The camera is only a helper for this one picture and must not stay behind in the scene.
    engine::Object::DestroyImmediate(cameraObject);

    for (const auto& group : config.ExcludedObjectsGroups)
        if (group) group->Enable();
    return target;
}

std::string MinimapBaker::PictureName(const std::string& sceneName, std::size_t layer) {
    // For a scene "Arena", layer 0 gives "Arena_Minimap" and layer 2 gives "Arena_Minimap_2".
    return sceneName + "_Minimap" + (layer == 0 ? std::string() : "_" + std::to_string(layer));
}

std::vector<BakedFile> MinimapBaker::Bake(const std::string& sceneName, ui::MinimapSettings& settings) {
    std::vector<BakedFile> files;
    // The same conditions make RenderLayer return null, so past this point the loop can
    // dereference each target.
    if (!settings._Bounds || settings.MinimapBakingLayers.empty()) return files;
    const std::string folder = "SceneData/" + sceneName + "/";
    // The ordered kind of JSON keeps keys in the order they are inserted, so the text's layout
    // follows the code below.
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < settings.MinimapBakingLayers.size(); ++i) {
        const auto target = RenderLayer(settings, i);
        const std::string name = PictureName(sceneName, i);
        files.push_back({folder + name + ".png", engine::EncodeToPNG(*target)});
        const auto& layer = settings.MinimapBakingLayers[i];
        layers.push_back({{"Altitude", layer.Altitude},
                          {"Depth", layer.Depth},
                          {"MinimapTex",
                           {{"Name", name},
                            {"Path", folder + name + ".png"},
                            {"Width", target->width()},
                            {"Height", target->height()}}}});
    }
    nlohmann::ordered_json config = {{"$type", "QM.Rendering.MinimapSceneConfig"}, {"MinimapLayers", layers}};
    const std::string text = config.dump(2) + "\n";
    // The configuration comes last, after the pictures whose paths and sizes it records.
    files.push_back({folder + "MinimapConfig.json", std::vector<std::uint8_t>(text.begin(), text.end())});
    return files;
}

}  // namespace fox::rendering
