#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/scene/ITransformParentChanged.h"

namespace fox::engine {

class Component;

// Which engine messages a component class overrides, so that the frame loop keeps only those
// components in its per-phase lists and never looks anything up while it runs.
enum ComponentCallback : unsigned {
    kCallbackUpdate = 1u << 0,
    kCallbackLateUpdate = 1u << 1,
    kCallbackFixedUpdate = 1u << 2,
    kCallbackApplicationPause = 1u << 3,
    kCallbackApplicationFocus = 1u << 4,
    kCallbackApplicationQuit = 1u << 5,
    kCallbackTransformParentChanged = 1u << 6,  // an ITransformParentChanged
    kCallbackAll = (1u << 7) - 1,
};

// What the engine knows of a component class from its static type: how to copy one (for
// Instantiate) and its callbacks. Made once per class by AddComponent<T>.
struct ComponentTraits {
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    unsigned callbacks = kCallbackAll;
};

namespace detail {

// An override is a member of another class than the base (a private override is not reachable
// from here, which also means it is not the base's public one).
#define FOX_OVERRIDES_(T, fn, Sig)       \
    (!requires {                         \
        { &T::fn } -> std::same_as<Sig>; \
    })

template <class T>
constexpr unsigned CallbacksOf() {
    unsigned m = 0;
    if (FOX_OVERRIDES_(T, Update, void(Component::*)())) m |= kCallbackUpdate;
    if (FOX_OVERRIDES_(T, LateUpdate, void(Component::*)())) m |= kCallbackLateUpdate;
    if (FOX_OVERRIDES_(T, FixedUpdate, void(Component::*)())) m |= kCallbackFixedUpdate;
    if (FOX_OVERRIDES_(T, OnApplicationPause, void(Component::*)(bool))) m |= kCallbackApplicationPause;
    if (FOX_OVERRIDES_(T, OnApplicationFocus, void(Component::*)(bool))) m |= kCallbackApplicationFocus;
    if (FOX_OVERRIDES_(T, OnApplicationQuit, void(Component::*)())) m |= kCallbackApplicationQuit;
    if (std::is_base_of_v<ITransformParentChanged, T>) m |= kCallbackTransformParentChanged;
    return m;
}
#undef FOX_OVERRIDES_

template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
    } else {
        return nullptr;
    }
}

}  // namespace detail

template <class T>
const ComponentTraits& TraitsOf() {
    static const ComponentTraits traits{&detail::CloneComponent<T>, detail::CallbacksOf<T>()};
    return traits;
}

}  // namespace fox::engine
