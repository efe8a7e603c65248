#pragma once

#include "runtime/Object.h"

namespace fox::ui {

// What the device's graphics level allows, as the camera controllers read it; the rendering layer's
// graphics service answers.
class IGraphicsFeatures {
    FOX_INTERFACE(IGraphicsFeatures, "QM.Rendering.IGraphicsFeatures")
public:
    virtual bool BloomSupported() const = 0;
    virtual bool PostProcessingSupported() const = 0;
    virtual bool AmbientOcclusionSupported() const = 0;
};

}  // namespace fox::ui
