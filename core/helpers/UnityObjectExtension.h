/*
 * Searches an object's components with dynamic_cast, so T may be an interface that is not itself a
 * component type. The overloads taking a component search the whole object it sits on, not just
 * that component.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

// Components of a scene object found by an interface they implement.
struct UnityObjectExtension {
    // The first match in component order wins, and null means no object or no match.
    template <class T>
    static T* GetInterface(const engine::GameObject* obj) {
        if (!obj) return nullptr;
        for (const auto& c : obj->components()) {
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    static T* GetInterface(const engine::Component* c) {
        return c ? GetInterface<T>(c->gameObject()) : nullptr;
    }

    // Matches keep component order; a null object gives an empty list.
    template <class T>
    static std::vector<T*> GetInterfaces(const engine::GameObject* obj) {
        std::vector<T*> out;
        if (!obj) return out;
        for (const auto& c : obj->components()) {
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    static std::vector<T*> GetInterfaces(const engine::Component* c) {
        return c ? GetInterfaces<T>(c->gameObject()) : std::vector<T*>{};
    }
};

}  // namespace fox::core
