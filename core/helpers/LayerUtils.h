#pragma once

#include <string_view>

namespace fox::engine {
class GameObject;
class Transform;
}  // namespace fox::engine

namespace fox::core {

// Layer tests and moving a whole subtree onto a layer (weapon views and held items onto their
// rendering layer).
struct LayerUtils {
    // Bit (layer mod 32) of the mask.
    static bool IsIntersect(int mask, int layer);
    // The node's object first, then each child's subtree in order.
    static void ChangeLayersRecursively(engine::Transform* node, int layer);
    static void ChangeLayersRecursively(engine::GameObject* obj, int layer);
    // By the number the engine's table gives the name (an unknown name is refused by the engine).
    static void ChangeLayersRecursively(engine::Transform* node, std::string_view layerName);
    static void ChangeLayersRecursively(engine::GameObject* obj, std::string_view layerName);
};

}  // namespace fox::core
