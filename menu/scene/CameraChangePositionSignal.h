/*
 * Pairs a signal that asks for a menu camera framing with a table of the framings' text names.
 * MenuCameraRigViewController::SetTarget turns the type into its name and sets that as the
 * animator trigger, so Torso becomes the trigger "Torso". A name changed here therefore has to
 * change in the animator too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/base/EnumNames.h"

namespace fox::menu {

// The menu camera's framings.
enum class CameraPositionType : std::int32_t {
    FullBody = 0,
    FullBodyEquip = 1,
    Weapon = 2,
    Head = 3,
    Torso = 4,
    Legs = 5,
    Upgrade = 6,
    PreviewWeapon = 7,
    Offer = 8,
    OfferUnit = 9,
    OfferWeapon = 10,
};

// Moves the menu camera to a framing.
struct CameraChangePositionSignal {
    FOX_STRUCT(CameraChangePositionSignal, "MainMenu.Camera.CameraChangePositionSignal")
    CameraPositionType Type = CameraPositionType::FullBody;
};

}  // namespace fox::menu

namespace fox::shared {
template <>
struct EnumNames<menu::CameraPositionType> {
    using T = menu::CameraPositionType;
    // The size is written by hand: a twelfth framing needs its own pair and a 12 here, since one
    // pair too many does not compile.
    static constexpr std::array<std::pair<std::string_view, T>, 11> Values{
        {{"FullBody", T::FullBody},
         {"FullBodyEquip", T::FullBodyEquip},
         {"Weapon", T::Weapon},
         {"Head", T::Head},
         {"Torso", T::Torso},
         {"Legs", T::Legs},
         {"Upgrade", T::Upgrade},
         {"PreviewWeapon", T::PreviewWeapon},
         {"Offer", T::Offer},
         {"OfferUnit", T::OfferUnit},
         {"OfferWeapon", T::OfferWeapon}}};
};
}  // namespace fox::shared
