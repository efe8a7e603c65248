/*
 * Saves and restores the active flags of a list of objects, matched by index.
 */
#include "ui/scene-settings/MinimapExcludedObjectsGroup.h"

#include <algorithm>

namespace fox::ui {

void MinimapExcludedObjectsGroup::Disable() {
    _OriginalStatuses.clear();
    for (const auto& object : Objects) {
        // An empty reference still records false, keeping both lists aligned.
        _OriginalStatuses.push_back(object && object->activeSelf());
        if (object) object->SetActive(false);
    }
}

void MinimapExcludedObjectsGroup::Enable() {
    // Enabling before any Disable finds no records and changes nothing.
    const std::size_t count = std::min(Objects.size(), _OriginalStatuses.size());
    for (std::size_t i = 0; i < count; ++i)
        if (Objects[i]) Objects[i]->SetActive(_OriginalStatuses[i]);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MinimapExcludedObjectsGroup)
