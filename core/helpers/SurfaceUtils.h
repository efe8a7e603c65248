#pragma once

#include <string_view>
#include <type_traits>

namespace fox::core {

// The surface data class that a hit on a body part shows. The classes belong to the effects
// code, so they are named here and found by name (rt::Type::Find) where they exist.
struct SurfaceUtils {
    static constexpr std::string_view HeadShotSurfaceMonoData = "HeadShotSurfaceMonoData";
    static constexpr std::string_view BloodSurfaceMonoData = "BloodSurfaceMonoData";

    // `BodyPart` is the body-part enumeration (with `Head` and `None`); unmapped parts give None's.
    template <class BodyPart>
    requires std::is_enum_v<BodyPart>
    static std::string_view GetSurfaceDataType(BodyPart bodyPart) {
        if (bodyPart == BodyPart::Head) return HeadShotSurfaceMonoData;
        return BloodSurfaceMonoData;
    }
};

}  // namespace fox::core
