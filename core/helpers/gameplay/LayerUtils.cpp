/*
 * Turns fixed lists of layer names into the bit masks used by physics queries, and assigns those
 * names their indices. The masks are looked up by name on each call, so ApplyProjectLayers must
 * have filled the current engine's table before a mask getter or IsUnitLayer is used. GetBoneLayer
 * works on the names alone and needs no table.
 */
#include "core/helpers/gameplay/LayerUtils.h"

#include <array>
#include <span>

#include "core/helpers/LayerUtils.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/LayerTable.h"

namespace fox::core::gameplay {

namespace {

using Names = std::span<const std::string_view>;

constexpr std::array<std::string_view, 3> kVisibilityCheckLayer{LayerUtils::BaseLayer,
                                                                LayerUtils::ActionLayer, LayerUtils::Foliage};
constexpr std::array<std::string_view, 2> kBaseActionLayer{LayerUtils::BaseLayer, LayerUtils::ActionLayer};
constexpr std::array<std::string_view, 2> kBaseMovementLayer{LayerUtils::BaseLayer, LayerUtils::Movement};
// The order of names does not affect a mask, so this list and the next give the same bits for both
// teams.
constexpr std::array<std::string_view, 2> kAutoShootHostileLayer{LayerUtils::LayerNameAlly,
                                                                 LayerUtils::LayerHostile};
constexpr std::array<std::string_view, 2> kAutoShootAllyLayer{LayerUtils::LayerHostile,
                                                              LayerUtils::LayerNameAlly};
constexpr std::array<std::string_view, 2> kUnitLayer{LayerUtils::LayerHostile, LayerUtils::LayerNameAlly};
// The list is named after the target, not the shooter. Base and Action are included so that level
// geometry can stop the ray before it reaches a bone.
constexpr std::array<std::string_view, 3> kCastToBonesHostileLayer{
    LayerUtils::HostileBonesLayerName, LayerUtils::BaseLayer, LayerUtils::ActionLayer};
constexpr std::array<std::string_view, 3> kCastToBonesAllyLayer{
    LayerUtils::AllyBonesLayerName, LayerUtils::BaseLayer, LayerUtils::ActionLayer};

int Mask(Names names) {
    return engine::LayerMask::GetMask(names);
}

}  // namespace

void LayerUtils::ApplyProjectLayers(engine::LayerTable& table) {
    // The position in this array decides the layer index: Base gets 8, Foliage 11,
    // Interaction/Ally 12. A name inserted in the middle shifts all later ones, so content that
    // stores layer numbers would then point at the wrong layers.
    const std::array<std::string_view, 12> order{BaseLayer,
                                                 ActionLayer,
                                                 Movement,
                                                 Foliage,
                                                 LayerNameAlly,
                                                 LayerHostile,
                                                 LayerNameAllyAction,
                                                 LayerNameHostileAction,
                                                 AllyBonesLayerName,
                                                 HostileBonesLayerName,
                                                 Bones,
                                                 PlayerHands};
    int layer = 8;
    for (std::string_view name : order) table.SetLayerName(layer++, std::string(name));
}

int LayerUtils::GetRayCastBonesLayerMask(bool isAllyTeam) {
    // The flag describes the shooter, so true selects the hostile bones.
    return isAllyTeam ? Mask(kCastToBonesHostileLayer) : Mask(kCastToBonesAllyLayer);
}

int LayerUtils::GetRayCastAutoShootLayerMask(bool isAllyTeam) {
    return isAllyTeam ? Mask(kAutoShootHostileLayer) : Mask(kAutoShootAllyLayer);
}

int LayerUtils::GetLayersForVisibilityWithFoliage() {
    // With the project's indices this is bits 8, 9 and 11, or 2816; GetLayerForVisibility leaves
    // out foliage and gives 768.
    return Mask(kVisibilityCheckLayer);
}

int LayerUtils::GetLayerForVisibility() {
    return Mask(kBaseActionLayer);
}

int LayerUtils::GetLayerForUnitMovement() {
    return Mask(kBaseMovementLayer);
}

bool LayerUtils::IsUnitLayer(int layer) {
    // `layer` is an index, not a mask. The core:: qualifier is needed because the plain name means
    // this struct here.
    return core::LayerUtils::IsIntersect(Mask(kUnitLayer), layer);
}

std::string LayerUtils::GetBoneLayer(std::string_view layerName) {
    // The match is exact and case-sensitive, so a bones layer name passed in also ends in the
    // error branch.
    if (layerName == LayerNameAlly) return std::string(AllyBonesLayerName);
    if (layerName == LayerHostile) return std::string(HostileBonesLayerName);
    ConsoleLog::Write(LogType::Error, "layername is neither Ally nor Hostile, got " + std::string(layerName));
    return {};
}

}  // namespace fox::core::gameplay
