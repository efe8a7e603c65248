#pragma once

#include <cstdint>

namespace fox::matchnet {

// The size of a rendered item picture; stored as its integer.
enum class ItemRenderType : std::int32_t { Small = 0, Medium = 1, Big = 2, Switch = 3 };

}  // namespace fox::matchnet
