/*
 * Scatters objects by seeded random draws. For each layer it lists the allowed texels, works out a
 * number of attempts, and for each attempt draws a texel, a stray, a yaw, a scale and an item
 * before casting a ray down to find the ground. One generator runs through all layers in order, so
 * a change to an early layer can also shift the results of later ones.
 */
#include "devtools/test-scenes/EnvironmentGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/helpers/Utils.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace fox::devtools {

namespace {

std::vector<std::pair<int, int>> AllowedTexels(const engine::Texture2D& mask) {
    std::vector<std::pair<int, int>> texels;
    // Row by row, in a fixed order: a seeded draw picks an index into this list, so another order
    // would give another layout.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.GetPixel(x, y).r > 0.5f) texels.emplace_back(x, y);
    return texels;
}

// The item whose share of the summed probabilities the draw falls in; null when they sum to nothing.
const EnvironmentGeneratorItem* DrawEnvironmentItem(const std::vector<EnvironmentGeneratorItem>& items,
                                                    engine::Random::Generator& random) {
    float total = 0.0f;
    for (const auto& item : items)
        if (item.GameObject && item.Probability > 0.0f) total += item.Probability;
    if (total <= 0.0f) return nullptr;
    // With weights 1 and 3 the total is 4: a draw of 0.5 takes the first item, while 2.5 drops to
    // 1.5 and takes the second.
    float draw = random.Range(0.0f, total);
    const EnvironmentGeneratorItem* last = nullptr;
    for (const auto& item : items) {
        // Must skip exactly the items that the sum skipped, or the shares no longer match the
        // total.
        if (!item.GameObject || item.Probability <= 0.0f) continue;
        last = &item;
        if (draw <= item.Probability) return &item;
        draw -= item.Probability;
    }
    // Rounding in the subtractions can leave a small rest after the last item; the last usable
    // item then takes it.
    return last;
}

}  // namespace

int EnvironmentGenerator::GenerateEnviroment(std::int32_t seed) {
    if (!EnvironmentRoot) return 0;
    // Comes before any layer is looked at, so a run that places nothing still removes the old
    // objects.
    core::Utils::ClearChildren(*EnvironmentRoot, true);
    engine::Random::Generator random(seed);
    const engine::Vector3 origin = EnvironmentRoot->position();
    int placed = 0;
    for (const auto& layer : Layers) {
        if (!layer.Enabled || !layer.LayerMask) continue;
        const auto texels = AllowedTexels(*layer.LayerMask);
        if (texels.empty()) continue;
        // With 1000 texels and a density of 0.25 this is 250, or 200 if `MaxObjects` is 200. The
        // fraction is cut off below, so 1.5 gives one attempt.
        const float wanted = std::min(layer.MaxObjects, layer.Density * static_cast<float>(texels.size()));
        const int count = wanted > 0.0f ? static_cast<int>(wanted) : 0;
        for (int i = 0; i < count; ++i) {
            const auto [tx, ty] =
                texels[static_cast<std::size_t>(random.Range(0, static_cast<int>(texels.size())))];
            // The half moves from the texel's corner to its centre: texel 3 with the root at 10
            // gives 13.5 before the stray.
            const float x = origin.x + static_cast<float>(tx) + 0.5f +
                            random.Range(-layer.PositionDistortion, layer.PositionDistortion);
            const float z = origin.z + static_cast<float>(ty) + 0.5f +
                            random.Range(-layer.PositionDistortion, layer.PositionDistortion);
            const float yaw = random.Range(0.0f, 360.0f);
            const float scaleFactor = 1.0f + random.Range(-layer.ScaleDistortion, layer.ScaleDistortion);
            // The last draw of an attempt, made before the raycast, so a hit or a miss does not
            // change the numbers that later attempts get.
            const EnvironmentGeneratorItem* item = DrawEnvironmentItem(layer.Items, random);
            if (!item) continue;
            engine::RaycastHit hit;
            // Starts `kDropHeight` above the root and runs twice that far, so it reaches ground up
            // to 1000 units below the root.
            if (!engine::Physics::Raycast({x, origin.y + kDropHeight, z}, engine::Vector3::down, hit,
                                          2.0f * kDropHeight, static_cast<int>(ApprovedMask)))
                continue;
            engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
            // The right-hand factor acts first: the object turns about its own up axis and is then
            // tilted onto the surface.
            if (item->AllignWithNormal)
                rotation = engine::Quaternion::FromToRotation(engine::Vector3::up, hit.normal) * rotation;
            auto* object = engine::Object::Instantiate(item->GameObject.get(), hit.point, rotation,
                                                       EnvironmentRoot.get());
            // Multiplies the prefab's own scale: 2 with an item scale of 1.5 and a factor of 1.1
            // gives 3.3.
            object->transform()->set_localScale(object->transform()->localScale() *
                                                (item->Scale * scaleFactor));
            object->set_name(item->Name.empty() ? object->name() : item->Name);
            ++placed;
        }
    }
    return placed;
}

void EnvironmentGenerator::RemapReferences(const engine::ObjectRemap& remap) {
    remap(EnvironmentRoot);
    // Disabled layers are included, so their items stay valid if they are enabled later.
    for (auto& layer : Layers)
        for (auto& item : layer.Items) remap(item.GameObject);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::EnvironmentGenerator)
FOX_TYPE(fox::devtools::EnvironmentGeneratorItem)
FOX_TYPE(fox::devtools::EnvironmentGeneratorLayer)
