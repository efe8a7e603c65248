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

// The physics layers the scene scripts name. The numbers are those the engine's table gives the names
// (−1 for a name it does not define), looked up on each read: the table is filled at start-up and
// every test engine has its own.
struct Layers {
    struct Names {
        static constexpr std::string_view Default = "Default";
        static constexpr std::string_view Hands = "Interaction/PlayerHands";
        static constexpr std::string_view Bones = "Bones";
    };
    struct Masks {
        static int Default();
        static int Bones();
        static int Hands();
    };
};

}  // namespace fox::core
