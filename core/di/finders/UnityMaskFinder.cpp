/*
 * Resolves a path in three steps: split and check the segments, pick a start object by the first
 * name, then go down one child per segment. Each level takes the first match and never backtracks,
 * so a later sibling of the same name is not tried when the path fails further down.
 */
#include "core/di/finders/UnityMaskFinder.h"

#include <vector>

#include "core/di/ContainerException.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

namespace {
std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
}  // namespace

std::string UnityMaskFinder::FullPath(const engine::GameObject& obj) {
    std::vector<const engine::Transform*> chain;
    // Gathered from the object upwards and then read in reverse, so c under b under a gives
    // "/a/b/c".
    for (const engine::Transform* t = obj.transform(); t; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path.append("/").append((*it)->gameObject()->name());
    return path;
}

engine::GameObject* UnityMaskFinder::Find(std::string_view path) {
    const bool fromRoot = !path.empty() && path.front() == PathSeparator;
    std::string_view rest = fromRoot ? path.substr(1) : path;
    std::vector<std::string_view> segments;
    // "/a/b" yields "a" and "b". An empty path, "a/" and "a//b" each yield an empty segment, which
    // the check below rejects; at least one segment is always pushed, so front() is valid.
    for (;;) {
        size_t cut = rest.find(PathSeparator);
        segments.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest = rest.substr(cut + 1);
    }
    for (std::string_view s : segments) {
        if (s.empty()) throw ContainerException("Invalid path: " + std::string(path));
    }
    if (segments.front() == AnyActiveChildMask) {
        throw ContainerException("Path can't start with symbol " + Quoted(AnyActiveChildMask) + "!");
    }

    engine::GameObject* current = nullptr;
    // Without an engine there are no scene objects: the start object is not found.
    for (engine::GameObject* go : engine::GameObject::SceneObjects(engine::Engine::Current(), false)) {
        if (go->name() != segments.front()) continue;
        // With a leading slash, a nested object of the right name is passed over and the search
        // goes on.
        if (fromRoot && go->transform()->parent()) continue;
        current = go;
        break;
    }
    if (!current) {
        std::string shown = fromRoot ? "/" + std::string(segments.front()) : std::string(segments.front());
        throw ContainerException("Can't find game object " + Quoted(shown));
    }

    for (size_t i = 1; i < segments.size(); ++i) {
        engine::GameObject* next = nullptr;
        for (engine::Transform* child : current->transform()->children()) {
            engine::GameObject* c = child->gameObject();
            // Only the mask tests activity; a child matched by name is taken whether active or
            // not.
            if (segments[i] == AnyActiveChildMask ? c->activeInHierarchy() : c->name() == segments[i]) {
                next = c;
                break;
            }
        }
        if (!next) {
            throw ContainerException("Can't find game object " +
                                     Quoted(FullPath(*current) + "/" + std::string(segments[i])));
        }
        current = next;
    }
    return current;
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnityMaskFinder)
