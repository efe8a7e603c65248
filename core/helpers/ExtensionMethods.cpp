/*
 * Helpers for searching, copying and describing scene objects. They accept null: the searches
 * return null, the layout copy does nothing, GetActive is false and FullPath is empty.
 */
#include "core/helpers/ExtensionMethods.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

engine::Transform* ExtensionMethods::FindInChildren(engine::Transform* node, std::string_view name) {
    if (!node) return nullptr;
    for (engine::Transform* child : node->children()) {
        if (child->gameObject()->name() == name) return child;
        // The whole subtree is searched before the next sibling, so a deep match under the first
        // child wins over a second child that has the name itself.
        if (engine::Transform* found = FindInChildren(child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* ExtensionMethods::FindInChildren(engine::GameObject* obj, std::string_view name) {
    engine::Transform* found = obj ? FindInChildren(obj->transform(), name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

void ExtensionMethods::CopyFromRectTransform(engine::RectTransform* target,
                                             const engine::RectTransform* source) {
    if (!target || !source) return;
    target->set_anchoredPosition(source->anchoredPosition());
    target->set_anchoredPosition3D(source->anchoredPosition3D());
    target->set_anchorMax(source->anchorMax());
    target->set_anchorMin(source->anchorMin());
    target->set_offsetMax(source->offsetMax());
    target->set_offsetMin(source->offsetMin());
    target->set_pivot(source->pivot());
    target->set_sizeDelta(source->sizeDelta());
    // The parent changes last, and keeping the world placement can alter the parent-relative
    // position copied above.
    target->transform()->SetParent(source->transform()->parent(), true);
}

bool ExtensionMethods::GetActive(const engine::GameObject* obj) {
    return obj && obj->activeInHierarchy();
}

std::string ExtensionMethods::FullPath(const engine::Transform* node) {
    std::vector<const engine::Transform*> chain;
    // Parent links lead upward, so the chain is gathered from the node to the root and read
    // backwards: Hand, Arm, Body becomes "Body/Arm/Hand".
    for (const engine::Transform* t = node; t; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->gameObject()->name();
    }
    return path;
}

}  // namespace fox::core
