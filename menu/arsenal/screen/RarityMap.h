#pragma once

#include <cstdint>
#include <string>

namespace fox::menu {

// The localization key of an item rarity's name.
struct RarityMap {
    // Rarities 1 (common) to 5 (legendary); any other rarity gives the empty key, which shows no name.
    static std::string GetText(std::int32_t rarity);
};

}  // namespace fox::menu
