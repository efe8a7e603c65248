/*
 * Turns a rarity number into a localization key through a fixed table.
 */
#include "menu/arsenal/screen/RarityMap.h"

#include <array>

namespace fox::menu {

std::string RarityMap::GetText(std::int32_t rarity) {
    static const std::array<const char*, 5> keys{"Common/Rarity/Common", "Common/Rarity/Uncommon",
                                                 "Common/Rarity/Rare", "Common/Rarity/Epic",
                                                 "Common/Rarity/Legendary"};
    // Rarity 3 reads index 2, "Common/Rarity/Rare"; 0 and 6 are refused before the table is read.
    if (rarity < 1 || rarity > static_cast<std::int32_t>(keys.size())) return {};
    return keys[static_cast<std::size_t>(rarity - 1)];
}

}  // namespace fox::menu
