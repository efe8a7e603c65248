#pragma once

#include <cstdint>
#include <vector>

#include "core/helpers/EnumUtils.h"

namespace fox::shared {

// The distinct values of an enumeration listed by core::EnumValues, built once per type.
template <core::ListedEnum E>
class EnumValues {
public:
    static const std::vector<E>& Values() {
        static const std::vector<E> values = [] {
            std::vector<E> out;
            for (E v : core::EnumUtils::GetAllItems<E>())
                if (out.empty() || out.back() != v) out.push_back(v);
            return out;
        }();
        return values;
    }
    static std::int32_t Count() { return static_cast<std::int32_t>(Values().size()); }
};

}  // namespace fox::shared
