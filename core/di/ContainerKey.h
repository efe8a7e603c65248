#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/Type.h"

namespace fox::core {

// A registration's key: a type and an optional name; an absent name is distinct from every name.
struct ContainerKey {
    const rt::Type* Type = nullptr;
    std::optional<std::string> Name;

    friend bool operator==(const ContainerKey&, const ContainerKey&) = default;
    std::size_t Hash() const;
};

struct ContainerKeyHash {
    std::size_t operator()(const ContainerKey& key) const { return key.Hash(); }
};

}  // namespace fox::core
