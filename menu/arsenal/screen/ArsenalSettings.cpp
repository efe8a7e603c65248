
/*
 * Looks up display overrides by linear search, returning a copy of the entry found or nullopt.
 */
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"

namespace fox::menu {

std::optional<ArsenalOverrideData> ArsenalOverrideSettings::TryGetOverrideBy(const std::string& name) const {
    for (const ArsenalOverrideData& entry : Overrides)
        if (entry.Name == name) return entry;
    return std::nullopt;
}

std::optional<ArsenalOverrideData> ArsenalOverrideSettings::TryGetGroupOverrideBy(
    const std::string& group) const {
    // An entry with an empty Name is a prefix of every group, so it hides all entries after it.
    for (const ArsenalOverrideData& entry : GroupsOverrides)
        if (group.starts_with(entry.Name)) return entry;
    return std::nullopt;
}

}  // namespace fox::menu
