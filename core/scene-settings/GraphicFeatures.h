#pragma once

namespace fox::core {

// The one graphics feature flag scene components read outside the graphics service: whether
// texture-based fog may be used. The graphics service sets it with each level.
struct GraphicFeatures {
    static inline bool TextureFogSupported = true;
};

}  // namespace fox::core
