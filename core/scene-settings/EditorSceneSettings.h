#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// The parameters of the editor's scene tools, kept as the map scenes carry them; the bakes they drive
// are no part of the running game.

// Shows the dirt of the tracked materials while a designer edits it.
class DirtDebugController final : public engine::MonoBehaviour {
    FOX_CLASS(DirtDebugController, "QM.Rendering.DirtDebugController", engine::MonoBehaviour)
public:
    float DirtFill = 0;
    engine::Color DirtColor;
    std::shared_ptr<engine::Texture2D> DirtTex;
    // The noise texture's tiling; headless materials keep no texture scale.
    float DirtTexSize = 1;
    std::vector<std::shared_ptr<engine::Material>> TrackedMaterials;

    void OnValidate() {
        for (const auto& material : TrackedMaterials) {
            if (!material) continue;
            material->SetColor("_DirtColor", DirtColor);
            material->SetTexture("_DirtNoiseTex", DirtTex.get());
            material->SetFloat("_DirtFill", DirtFill);
        }
    }
};

// The terrain height bake's band and mask.
class TerrainDataBaking final : public engine::MonoBehaviour {
    FOX_CLASS(TerrainDataBaking, "QM.Rendering.TerrainDataBaking", engine::MonoBehaviour)
public:
    int Resolution = 0;
    float MinHeight = -50;
    float MaxHeight = 50;
    int TerrainHeightBakingMask = 0;
    std::string TerrainHeightPath;
    bool BakeTerrainHeight = false;
};

// The visual effects bake's switch.
class VisualEffectsSettings final : public engine::MonoBehaviour {
    FOX_CLASS(VisualEffectsSettings, "QM.Rendering.VisualEffectsSettings", engine::MonoBehaviour)
public:
    bool Bake = false;
};

}  // namespace fox::core
