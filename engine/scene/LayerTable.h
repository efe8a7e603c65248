#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fox::engine {

// The project's table of layer names (0-31), one per engine; the engine's built-in names are
// preset and the game names the rest with SetLayerName.
class LayerTable {
public:
    LayerTable();
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    // False for a number outside 0-31.
    bool SetLayerName(int layer, std::string name);

private:
    std::array<std::string, 32> names_;
};

}  // namespace fox::engine
