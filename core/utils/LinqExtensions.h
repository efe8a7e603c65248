#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace fox::core {

// Sequence helpers of the original's list extensions.
struct LinqExtensions {
    template <class Sequence, class Action>
    static Sequence& ForEach(Sequence& sequence, Action&& action) {
        for (auto& element : sequence) action(element);
        return sequence;
    }

    // The first index whose element satisfies the predicate, else -1.
    template <class List, class Predicate>
    static int32_t FirstIndex(const List& list, Predicate&& predicate) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (predicate(list[i])) return static_cast<int32_t>(i);
        }
        return -1;
    }

    // The index of the largest key (the first on ties); 0 for an empty list and when no key exceeds
    // the lowest finite float (all -infinity or NaN).
    template <class List, class Key>
    static int32_t FindMaxIndex(const List& list, Key&& key) {
        float best = std::numeric_limits<float>::lowest();
        int32_t result = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const float v = key(list[i]);
            if (best < v) {
                result = static_cast<int32_t>(i);
                best = v;
            }
        }
        return result;
    }

    template <class List, class Key>
    static int32_t FindMinIndex(const List& list, Key&& key) {
        float best = std::numeric_limits<float>::max();
        int32_t result = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const float v = key(list[i]);
            if (v < best) {
                result = static_cast<int32_t>(i);
                best = v;
            }
        }
        return result;
    }

    // Only indices the filter accepts compete; the key is still computed for every element, before
    // the filter is asked. 0 when none qualifies.
    template <class List, class Key, class Filter>
    static int32_t FindMinIndex(const List& list, Key&& key, Filter&& filter) {
        float best = std::numeric_limits<float>::max();
        int32_t result = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const float v = key(list[i]);
            if (filter(static_cast<int32_t>(i)) && v < best) {
                result = static_cast<int32_t>(i);
                best = v;
            }
        }
        return result;
    }

    // std::out_of_range for an empty list.
    template <class List, class Key>
    static const auto& FindMax(const List& list, Key&& key) {
        return At(list, FindMaxIndex(list, key));
    }
    template <class List, class Key>
    static const auto& FindMin(const List& list, Key&& key) {
        return At(list, FindMinIndex(list, key));
    }

    // A missing (null) collection or one without elements.
    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return collection == nullptr || collection->size() == 0;
    }
    template <class Collection>
    static bool IsNullOrEmpty(const Collection& collection) {
        if constexpr (requires { collection.IsNull(); }) {
            if (collection.IsNull()) return true;
            return collection->size() == 0;
        } else if constexpr (requires {
                                 static_cast<bool>(collection);
                                 *collection;
                             }) {
            return !collection || collection->size() == 0;
        } else {
            return collection.size() == 0;
        }
    }

private:
    template <class List>
    static const auto& At(const List& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw std::out_of_range("Index was out of range.");
        return list[static_cast<size_t>(index)];
    }
};

}  // namespace fox::core
