/*
 * Hashes type identity together with the name; an absent name contributes 0, and equality settles
 * collisions.
 */
#include "core/di/ContainerKey.h"

#include <functional>

namespace fox::core {

std::size_t ContainerKey::Hash() const {
    std::size_t type_hash = Type ? std::hash<const rt::Type*>{}(Type) : 0;
    std::size_t name_hash = Name ? std::hash<std::string>{}(*Name) : 0;
    return (type_hash * 397) ^ name_hash;
}

}  // namespace fox::core
