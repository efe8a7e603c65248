#pragma once

#include <string>
#include <string_view>

namespace fox::engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace fox::engine

namespace fox::core {

struct ExtensionMethods {
    // Depth first over the descendants (children in order, each child before its subtree); the
    // node itself never matches. Null when nothing matches.
    static engine::Transform* FindInChildren(engine::Transform* node, std::string_view name);
    static engine::GameObject* FindInChildren(engine::GameObject* obj, std::string_view name);
    // The source's layout (anchored positions, anchors, offsets, pivot, size delta), then the
    // source's parent, keeping the target's world placement.
    static void CopyFromRectTransform(engine::RectTransform* target, const engine::RectTransform* source);
    // Whether the object and all its parents are active; false for none.
    static bool GetActive(const engine::GameObject* obj);
    // Names from the root down, joined by "/".
    static std::string FullPath(const engine::Transform* node);
};

}  // namespace fox::core
