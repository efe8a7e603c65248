/*
 * Defines the data side of the icon lookup: the sizes, one size's JSON record, and the library
 * type whose containers group such records by id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/libraries/BaseLibrary.h"
#include "runtime/Json.h"

namespace fox::core {

// The numbers are read straight from the JSON, so renumbering changes what existing data means.
enum class IconSizeType : std::int32_t { Default = 0, Item = 1 };

inline std::string_view IconSizeName(IconSizeType size) {
    return size == IconSizeType::Item ? "Item" : "Default";
}

// One size of an icon: the resource path of its sprite (empty: none).
struct IconData {
    IconSizeType IconSize = IconSizeType::Default;
    std::string Icon;

    // A missing key gives Default or an empty path. An unknown number is kept, and then matches no
    // named size.
    static IconData FromJson(const nlohmann::json& j) {
        return {static_cast<IconSizeType>(j.value("IconSize", 0)), j.value("Icon", std::string())};
    }
};

using IconLibraryContainer = BaseLibraryContainer<IconData>;

class BaseIconLibrary : public BaseLibraryOf<IconData> {
public:
    std::string Path() const override { return "Resources/Libraries/Icons"; }
};

class IconsLibrary final : public BaseIconLibrary {
    FOX_CLASS(IconsLibrary, "IconsLibrary", BaseLibrary)
};

}  // namespace fox::core
