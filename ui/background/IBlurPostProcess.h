#pragma once

#include "engine/render/RenderTexture.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::ui {

// The blur post-process of a camera: asked for a blurred picture of the scene, it delivers the
// texture through its event.
class IBlurPostProcess {
    FOX_INTERFACE(IBlurPostProcess, "IBlurPostProcess")
public:
    virtual void RequestBlurTexture() = 0;
    virtual rt::Event<engine::RenderTexture*>& OnBlurTextureUpdated() = 0;
};

}  // namespace fox::ui
