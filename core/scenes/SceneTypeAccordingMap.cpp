/*
 * Searches the list of scene type and engine name pairs in either direction, from the front, and
 * builds the default list.
 */
#include "core/scenes/SceneTypeAccordingMap.h"

namespace fox::core {

std::optional<std::string> SceneTypeAccordingMap::GetSceneRealName(SceneType type) const {
    for (const SceneTypeAccording& entry : AccordingMap) {
        if (entry.SceneType == type) return entry.SceneRealName;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> SceneTypeAccordingMap::GetSceneTypeByName(std::string_view name) const {
    for (const SceneTypeAccording& entry : AccordingMap) {
        // Narrows the 32-bit value to a byte, which holds the defined values 0 to 17 unchanged.
        if (entry.SceneRealName == name) return static_cast<std::uint8_t>(entry.SceneType);
    }
    return std::nullopt;
}

SceneTypeAccordingMap SceneTypeAccordingMap::Default() {
    SceneTypeAccordingMap map;
    // Relies on the enumeration running from 0 to Count - 1 without gaps.
    for (int i = 0; i < SceneTypes::Count; ++i) {
        auto type = static_cast<SceneType>(i);
        map.AccordingMap.push_back({type, SceneTypes::Name(type)});
    }
    return map;
}

}  // namespace fox::core

FOX_TYPE(fox::core::SceneTypeAccordingMap)
