#pragma once

#include <memory>
#include <ranges>
#include <string>

#include "runtime/Format.h"

namespace fox::matchnet {

// Each element's text followed by its separator: ", " between elements on one line, or a line break
// after every element, the last included.
template <std::ranges::input_range R>
std::string ToStringInternal(const R& elements, bool oneLine) {
    std::string text;
    bool first = true;
    for (const auto& element : elements) {
        if (oneLine && !first) text += ", ";
        text += rt::Format("{0}", element);
        if (!oneLine) text += '\n';
        first = false;
    }
    return text;
}

template <std::ranges::input_range R>
std::string ToStringInternal(const R* elements, bool oneLine) {
    return elements ? ToStringInternal(*elements, oneLine) : std::string("null IEnumerable");
}

template <std::ranges::input_range R>
std::string ToStringInternal(const std::shared_ptr<R>& elements, bool oneLine) {
    return ToStringInternal(elements.get(), oneLine);
}

}  // namespace fox::matchnet
