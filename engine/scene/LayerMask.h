#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/LayerTable.h"

namespace fox::engine {

// A set of layers, bit n for layer n; names resolve through the current engine's table.
struct LayerMask {
    std::uint32_t value = 0;

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Union of the bits of the names the table knows; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class Range>
    static int GetMask(const Range& names) {
        std::uint32_t m = 0;
        for (const auto& n : names) {
            int l = NameToLayer(n);
            if (l >= 0) m |= 1u << l;
        }
        return static_cast<int>(m);
    }

    operator int() const { return static_cast<int>(value); }
    friend bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }
};

}  // namespace fox::engine
