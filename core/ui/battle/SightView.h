#pragma once

#include <cstdint>

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

enum class SightType : std::int32_t { ARSight = 0, DotSight = 1, EmptySight = 2 };

inline constexpr SightType kSightTypes[] = {SightType::ARSight, SightType::DotSight, SightType::EmptySight};
inline const char* SightTypeName(SightType type) {
    switch (type) {
        case SightType::ARSight: return "ARSight";
        case SightType::DotSight: return "DotSight";
        case SightType::EmptySight: return "EmptySight";
    }
    return "";
}

// The aiming overlay of one sight type.
class SightView : public engine::MonoBehaviour {
    FOX_CLASS(SightView, "SightView", engine::MonoBehaviour)
};

}  // namespace fox::core
