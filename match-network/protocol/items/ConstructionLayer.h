#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Which model constructor and view processor a weapon uses: ["Primary", "Secondary"], ["Additional"]
// or ["Melee"]. Equal element by element in order; a null list equals nothing, itself included.
struct ConstructionLayer {
    FOX_STRUCT(ConstructionLayer, "ConstructionLayer")

    std::optional<std::vector<std::string>> Layers;

    static constexpr const char* Primary = "Primary";
    static constexpr const char* Secondary = "Secondary";
    static constexpr const char* Additional = "Additional";
    static constexpr const char* Melee = "Melee";

    friend bool operator==(const ConstructionLayer& a, const ConstructionLayer& b) {
        return a.Layers && b.Layers && *a.Layers == *b.Layers;
    }
    // The wrapping sum of the strings' hashes, 0 for a null list.
    std::int32_t GetHashCode() const;
};

struct ConstructionLayerHash {
    std::size_t operator()(const ConstructionLayer& layer) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(layer.GetHashCode()));
    }
};

}  // namespace fox::matchnet::protocol
