#pragma once

#include <string>
#include <string_view>

#include "core/libraries/BaseLibraries.h"
#include "core/libraries/IconsLibrary.h"

namespace fox::core {

class IconLibraries final : public BaseLibraries<IconsLibrary, IconLibraries> {
public:
    std::string Path() const override { return "Libraries/Icons"; }

    // The sprite path of the icon in that size, falling back to the default size; empty when none.
    std::string GetIcon(std::string_view id, IconSizeType size);

private:
    friend class BaseLibraries<IconsLibrary, IconLibraries>;
    IconLibraries() = default;
};

}  // namespace fox::core
