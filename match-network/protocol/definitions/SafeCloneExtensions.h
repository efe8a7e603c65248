#pragma once

namespace fox::matchnet::protocol {

struct SafeCloneExtensions {
    // The cloning hook: the value itself, neither changed nor copied.
    template <class T>
    static T& SafeClone(T& value) {
        return value;
    }
    template <class T>
    static const T& SafeClone(const T& value) {
        return value;
    }
};

}  // namespace fox::matchnet::protocol
