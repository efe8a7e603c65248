#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/Format.h"

namespace fox::matchnet::protocol {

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

template <std::ranges::input_range R>
auto ToQueue(const R& elements) {
    std::queue<std::ranges::range_value_t<R>> queue;
    for (const auto& element : elements) queue.push(element);
    return queue;
}

// A map ordered by key; a key met twice fails, as building the map would.
template <std::ranges::input_range R, class KeySelector, class ElementSelector>
auto ToSortedDictionary(const R& source, KeySelector key, ElementSelector element) {
    using E = std::ranges::range_reference_t<const R>;
    using K = std::decay_t<std::invoke_result_t<KeySelector&, E>>;
    using V = std::decay_t<std::invoke_result_t<ElementSelector&, E>>;
    std::map<K, V> sorted;
    for (const auto& item : source) {
        if (!sorted.emplace(std::invoke(key, item), std::invoke(element, item)).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    return sorted;
}

// A new list of the asked type holding the elements in order.
template <class List, std::ranges::input_range R>
List FromObjectListToTypedList(const R& elements) {
    List list;
    for (const auto& element : elements) list.push_back(element);
    return list;
}

// Adds `amount` elements made by `creator`, which takes the element's index when it can.
template <class Collection, class Creator>
Collection& Fill(Collection& collection, std::size_t amount, const Creator& creator) {
    if constexpr (std::is_constructible_v<bool, const Creator&>) {
        if (!creator) throw std::invalid_argument("Value cannot be null. (Parameter 'creator')");
    }
    for (std::size_t i = 0; i < amount; ++i) {
        if constexpr (std::invocable<const Creator&, std::size_t>)
            collection.push_back(std::invoke(creator, i));
        else
            collection.push_back(std::invoke(creator));
    }
    return collection;
}

}  // namespace fox::matchnet::protocol
