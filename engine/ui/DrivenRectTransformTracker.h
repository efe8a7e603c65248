#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace fox::engine {

// Which properties of a rect transform a layout component sets, so that tools know not to.
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    ScaleX = 1 << 5,
    ScaleY = 1 << 6,
    ScaleZ = 1 << 7,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) |
                                                  static_cast<std::uint32_t>(b));
}

// One layout component's record of what it drives; Clear forgets it all.
class DrivenRectTransformTracker {
public:
    struct Entry {
        Ref<RectTransform> rect;
        DrivenTransformProperties properties;
    };

    void Add(RectTransform* rect, DrivenTransformProperties properties) {
        entries_.push_back({Ref<RectTransform>(rect), properties});
    }
    void Clear() { entries_.clear(); }
    // Everything recorded for `rect`.
    DrivenTransformProperties PropertiesOf(const RectTransform* rect) const {
        DrivenTransformProperties all = DrivenTransformProperties::None;
        for (const Entry& e : entries_) {
            if (e.rect.get() == rect) all = all | e.properties;
        }
        return all;
    }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace fox::engine
