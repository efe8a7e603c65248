/*
 * Looks up a sprite path by icon id and size. The base class picks and loads the one library that
 * holds the id, and GetIcon then scans that id's entries.
 */
#include "core/libraries/IconLibraries.h"

#include "engine/log/Debug.h"

namespace fox::core {

std::string IconLibraries::GetIcon(std::string_view id, IconSizeType size) {
    IconsLibrary* library = LoadLibraryBy(id);
    if (!library) return {};
    const auto& cached = library->CachedContainers();
    const auto it = cached.find(id);
    if (it != cached.end()) {
        for (const IconData& data : it->second) {
            if (data.IconSize == size) return data.Icon;
        }
    }
    // With only a Default entry stored, a request for Item logs here and still returns the Default
    // path.
    engine::Debug::LogError("Can't find icon " + std::string(id) + ", with size " +
                            std::string(IconSizeName(size)) + ". Loading default size");
    if (it != cached.end()) {
        for (const IconData& data : it->second) {
            if (data.IconSize == IconSizeType::Default) return data.Icon;
        }
    }
    engine::Debug::LogError("Can't find default icon with id " + std::string(id));
    return {};
}

}  // namespace fox::core
