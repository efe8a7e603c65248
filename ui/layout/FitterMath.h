#pragma once

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui::detail {

inline bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The parent's rectangle size; zero when the parent is no rect transform.
inline engine::Vector2 ParentSize(const engine::RectTransform& rect) {
    engine::Transform* parent = rect.transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!parentRect) return {0, 0};
    const engine::Rect r = parentRect->rect();
    return {r.width, r.height};
}

// The axis whose ratio of own to parent size is the larger (X on a tie goes to Y): fitting scales by
// it, enveloping by the other.
inline bool DominantIsX(engine::Vector2 scaled, engine::Vector2 parent) {
    return scaled.x / parent.x > scaled.y / parent.y;
}

}  // namespace fox::ui::detail
