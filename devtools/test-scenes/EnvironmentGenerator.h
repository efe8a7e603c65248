#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

namespace fox::devtools {

// One kind of object a layer scatters.
class EnvironmentGeneratorItem final : public rt::Object {
    FOX_CLASS(EnvironmentGeneratorItem, "Tools.EnvironmentGenerator.EnvironmentGeneratorItem", rt::Object)
public:
    std::string Name;
    engine::Ref<engine::GameObject> GameObject;
    // A weight among the layer's items.
    float Probability = 0.0f;
    float Scale = 1.0f;
    bool AllignWithNormal = false;
};

// A pass of the generator over the texels of its mask.
class EnvironmentGeneratorLayer final : public rt::Object {
    FOX_CLASS(EnvironmentGeneratorLayer, "Tools.EnvironmentGenerator.EnvironmentGeneratorLayer", rt::Object)
public:
    std::string Name;
    bool Enabled = true;
    // One texel a world unit on x and z from the root; a texel whose red is above one half may hold objects.
    std::shared_ptr<engine::Texture2D> LayerMask;
    float MaxObjects = 2000.0f;
    // Objects per allowed texel.
    float Density = 0.0f;
    // How far an object may stray from its texel's centre, in world units.
    float PositionDistortion = 0.0f;
    // The largest fraction by which an object's scale may differ from its item's.
    float ScaleDistortion = 0.0f;
    std::vector<EnvironmentGeneratorItem> Items;
};

// The settings of the tool that scatters environment objects over a map, and its generation: each
// enabled layer places up to min(`MaxObjects`, `Density` × allowed texels) objects below
// `EnvironmentRoot`, each at a random allowed texel, dropped onto the colliders of `ApprovedMask`
// (a drop that hits none places nothing), its item drawn by probability. The same seed places the
// same objects.
class EnvironmentGenerator final : public engine::MonoBehaviour {
    FOX_CLASS(EnvironmentGenerator, "Tools.EnvironmentGenerator.EnvironmentGenerator", engine::MonoBehaviour)
public:
    // How high above the root a drop starts.
    static constexpr float kDropHeight = 1000.0f;

    engine::Ref<engine::Transform> EnvironmentRoot;
    engine::LayerMask ApprovedMask;
    std::vector<EnvironmentGeneratorLayer> Layers;
    // The editor's "Generate" button.
    bool Generate = false;

    // Replaces what an earlier generation placed below the root; answers how many objects it placed.
    int GenerateEnviroment(std::int32_t seed);

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::devtools
