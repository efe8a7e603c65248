#pragma once

#include <string>
#include <string_view>

#include "core/helpers/LayerUtils.h"

namespace fox::engine {
class LayerTable;
}

namespace fox::core::gameplay {

// The battle's physics layers and the masks that shots, aiming, unit detection, explosions, ground
// checks and visibility tests use. Masks are made from the names on every call, through the
// current engine's layer table.
struct LayerUtils {
    static constexpr std::string_view LayerNameAlly = "Interaction/Ally";
    static constexpr std::string_view LayerHostile = "Interaction/Hostile";
    static constexpr std::string_view LayerNameAllyAction = "Action/Ally";
    static constexpr std::string_view LayerNameHostileAction = "Action/Hostile";
    static constexpr std::string_view AllyBonesLayerName = "Bones/Ally";
    static constexpr std::string_view HostileBonesLayerName = "Bones/Hostile";
    static constexpr std::string_view BaseLayer = "Base";
    static constexpr std::string_view ActionLayer = "Action";
    static constexpr std::string_view Movement = "Movement";
    static constexpr std::string_view Foliage = "Foliage";
    // Render layers of weapon models: on bodies, and in the local player's first-person hands.
    static constexpr std::string_view Bones = Layers::Names::Bones;
    static constexpr std::string_view PlayerHands = Layers::Names::Hands;

    // Names the project's layers in the table (Base = 8 up to Bones/Hostile = 17, then the render layers
    // Bones = 18 and Interaction/PlayerHands = 19).
    static void ApplyProjectLayers(engine::LayerTable& table);

    // An ally's shot hits hostile bones and the level, and the other way round.
    static int GetRayCastBonesLayerMask(bool isAllyTeam);
    // Both teams' lists hold the same two interaction layers.
    static int GetRayCastAutoShootLayerMask(bool isAllyTeam);
    static int GetLayersForVisibilityWithFoliage();
    static int GetLayerForVisibility();
    static int GetLayerForUnitMovement();
    // Bit (layer mod 32) of the two interaction layers.
    static bool IsUnitLayer(int layer);
    // The bones layer of an interaction layer; "" with a logged error for any other name.
    static std::string GetBoneLayer(std::string_view layerName);
};

}  // namespace fox::core::gameplay
