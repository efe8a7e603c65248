#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/Type.h"

namespace fox::core {

struct ReflectionUtils {
    // Every field back to its default: the object becomes a default-made one.
    template <class T>
    requires std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>
    static void Reset(T& obj) { obj = T{}; }

    // The registered concrete classes whose direct base is a constructed form of the generic class
    // named `genericFullName` (as "Ns.Name`1", whose forms are named "Ns.Name`1[...]" or carry the
    // bare name), in registration order.
    static std::vector<const rt::Type*> GetGenericDerivedTypes(std::string_view genericFullName);
};

}  // namespace fox::core
