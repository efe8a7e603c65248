/*
 * Keeps the layer names in an array indexed by layer number, where an empty string marks a layer
 * without a name.
 */
#include "engine/scene/LayerTable.h"

namespace fox::engine {

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Otherwise an empty name would match the first unnamed layer, 3 in the preset table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        // For a name given twice, the lowest layer wins.
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    if (layer < 0 || layer > 31) return empty;
    return names_[static_cast<std::size_t>(layer)];
}

bool LayerTable::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return false;
    names_[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace fox::engine
