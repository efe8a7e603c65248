/*
 * Tests a layer against a bit mask and puts whole object subtrees on a layer. The overloads for
 * objects and names end in the recursive Transform version, and a name is turned into its number
 * once, before the recursion starts.
 */
#include "core/helpers/LayerUtils.h"

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace fox::core {

bool LayerUtils::IsIntersect(int mask, int layer) {
    // C# masks the shift count to 5 bits, so layer 37 tests bit 5 and -1 tests bit 31.
    const unsigned bit = static_cast<unsigned>(layer) & 31u;
    // The unsigned cast makes the shift fill with zeros. Mask 8 has just bit 3 set, so layer 3
    // gives true and layer 2 gives false.
    return ((static_cast<std::uint32_t>(mask) >> bit) & 1u) != 0;
}

void LayerUtils::ChangeLayersRecursively(engine::Transform* node, int layer) {
    if (!node) return;
    node->gameObject()->set_layer(layer);
    for (engine::Transform* child : node->children()) ChangeLayersRecursively(child, layer);
}

void LayerUtils::ChangeLayersRecursively(engine::GameObject* obj, int layer) {
    if (obj) ChangeLayersRecursively(obj->transform(), layer);
}

void LayerUtils::ChangeLayersRecursively(engine::Transform* node, std::string_view layerName) {
    ChangeLayersRecursively(node, engine::LayerMask::NameToLayer(layerName));
}

void LayerUtils::ChangeLayersRecursively(engine::GameObject* obj, std::string_view layerName) {
    ChangeLayersRecursively(obj, engine::LayerMask::NameToLayer(layerName));
}

// Returns a layer number, not a bit mask, so it fits the layer argument of IsIntersect; for number
// 3 the mask would be 1 << 3, which is 8.
int Layers::Masks::Default() {
    return engine::LayerMask::NameToLayer(Names::Default);
}

int Layers::Masks::Bones() {
    return engine::LayerMask::NameToLayer(Names::Bones);
}

int Layers::Masks::Hands() {
    return engine::LayerMask::NameToLayer(Names::Hands);
}

}  // namespace fox::core
