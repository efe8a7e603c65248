#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fox::matchnet {

// The size of a rendered item picture; stored as its integer.
enum class ItemRenderType : std::int32_t { Small = 0, Medium = 1, Big = 2, Switch = 3 };

inline constexpr std::array<ItemRenderType, 4> kItemRenderTypes = {
    ItemRenderType::Small, ItemRenderType::Medium, ItemRenderType::Big, ItemRenderType::Switch};

// The member's name, as file and asset names spell it; empty for a value that names no member.
constexpr std::string_view ItemRenderTypeName(ItemRenderType type) {
    switch (type) {
        case ItemRenderType::Small: return "Small";
        case ItemRenderType::Medium: return "Medium";
        case ItemRenderType::Big: return "Big";
        case ItemRenderType::Switch: return "Switch";
    }
    return {};
}

}  // namespace fox::matchnet
