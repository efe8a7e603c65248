/*
 * Delegates the look-up to the engine and turns a null result into a ContainerException naming the
 * path, so callers never receive null.
 */
#include "core/di/finders/UnityDefaultFinder.h"

#include <string>

#include "core/di/ContainerException.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

engine::GameObject* UnityDefaultFinder::Find(std::string_view path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go) throw ContainerException("Can't find game object \"" + std::string(path) + "\"");
    return go;
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnityDefaultFinder)
