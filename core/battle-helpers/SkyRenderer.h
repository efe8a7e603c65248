#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// What a camera draws before its opaque geometry: the sky's one draw, kept as state (headless there
// is no renderer to hand it to).
struct SkyCommandList {
    struct Draw {
        std::shared_ptr<rt::Object> Mesh;
        std::shared_ptr<engine::Material> Material;
        engine::Vector3 Position{0, 0, 0};
    };
    std::string Name;
    std::vector<Draw> Draws;
};

// Draws the sky mesh around its camera: before each render of the camera it records one draw of the
// mesh at the camera's position. While the game runs the sky's material is the scene's
// (`SkyboxSettings` in the global container); without those settings it draws nothing and tries
// again before the next render.
class SkyRenderer final : public engine::MonoBehaviour {
    FOX_CLASS(SkyRenderer, "SkyRenderer", engine::MonoBehaviour)
public:
    std::shared_ptr<rt::Object> SkyboxMesh;
    std::shared_ptr<engine::Material> SkyboxMaterial;

    // Before the camera renders (headless: each late frame, before the end-of-frame render).
    void OnPreRender();
    void LateUpdate() override { OnPreRender(); }
    // Detaches the list; the next render sets it up again.
    void OnDisable() override;

    // The list attached to the camera, or null.
    const SkyCommandList* CommandList() const { return _CommandList.get(); }
    engine::Camera* AttachedCamera() const { return _Camera.get(); }

private:
    bool SetUp();

    engine::Ref<engine::Camera> _Camera;
    std::shared_ptr<SkyCommandList> _CommandList;
};

}  // namespace fox::core
