#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace fox::core {

// Loops over arrays; a missing array or action is an argument error, as in the original.
struct ArrayExtensions {
    template <class Array>
    static void ForEach(Array* array, const std::function<void(typename Array::value_type&)>& action) {
        if (array == nullptr || !action) throw std::invalid_argument("Value cannot be null.");
        for (auto& element : *array) action(element);
    }

    template <class Array>
    static void ForEach(Array* array,
                        const std::function<void(typename Array::value_type&, int32_t)>& action) {
        if (array == nullptr || !action) throw std::invalid_argument("Value cannot be null.");
        for (size_t i = 0; i < array->size(); ++i) action((*array)[i], static_cast<int32_t>(i));
    }

    // action(0) ... action(length - 1); nothing when length <= 0.
    static void For(int32_t length, const std::function<void(int32_t)>& action) {
        if (!action) throw std::invalid_argument("Value cannot be null.");
        for (int32_t i = 0; i < length; ++i) action(i);
    }
};

}  // namespace fox::core
