#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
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
public:
    // The sight's tint and the size its spread is drawn at; a sight's looks decide how.
    virtual void SetColor(engine::Color color) { _Color = color; }
    virtual void SetCrossHairSpread(engine::Vector2 size) { _Spread = size; }
    engine::Color Color() const { return _Color; }
    engine::Vector2 Spread() const { return _Spread; }

private:
    engine::Color _Color{1, 1, 1, 1};
    engine::Vector2 _Spread{0, 0};
};

}  // namespace fox::core
