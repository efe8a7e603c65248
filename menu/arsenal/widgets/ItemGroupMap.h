#pragma once

#include <string>

namespace fox::menu {

// The display text of an item group code (the last entry of an item's group path): a localization key,
// the code itself for "CB", "NA" for a code it does not know.
struct ItemGroupMap {
    static const std::string& GetText(const std::string& groupCode);
};

}  // namespace fox::menu
