/*
 * Resolves layer names through the current engine's table, or through a newly built one holding
 * just the preset names when no engine exists.
 */
#include "engine/scene/LayerMask.h"

#include "engine/core/Engine.h"

namespace fox::engine {

int LayerMask::NameToLayer(std::string_view name) {
    Engine* e = Engine::Current();
    return e ? e->layers().NameToLayer(name) : LayerTable().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    Engine* e = Engine::Current();
    // The result is a copy because the fallback table dies with this statement.
    return e ? e->layers().LayerToName(layer) : LayerTable().LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    for (std::string_view n : names) {
        int l = NameToLayer(n);
        // With the preset names, "Default" and "UI" set bits 0 and 5, giving 33.
        if (l >= 0) m |= 1u << l;
    }
    return static_cast<int>(m);
}

}  // namespace fox::engine
