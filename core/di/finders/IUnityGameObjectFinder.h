#pragma once

#include <string_view>

#include "runtime/Object.h"

namespace fox::engine {
class GameObject;
}

namespace fox::core {

// Finds one scene object by a path through the hierarchy; failures raise ContainerException.
class IUnityGameObjectFinder {
    FOX_INTERFACE(IUnityGameObjectFinder, "UnityDI.Finders.IUnityGameObjectFinder")
public:
    virtual engine::GameObject* Find(std::string_view path) = 0;
};

}  // namespace fox::core
