#pragma once

#include <string>

#include "engine/render/RenderTexture.h"
#include "runtime/Object.h"

namespace fox::engine {
class Camera;
}

namespace fox::ui {

// One named off-screen target from the temporary pool whose size follows a requested size times
// its factor; it is taken again only when that scaled size changes. The holder decides when it ends.
class RenderBuffer : public rt::Object {
    FOX_CLASS(RenderBuffer, "RenderBuffer", rt::Object)
public:
    std::string Name;

    RenderBuffer() = default;
    RenderBuffer(bool requireDepth, engine::RenderTextureFormat format, float downsample)
        : _RequireDepth(requireDepth), _Format(format), _Downsample(downsample) {}
    RenderBuffer(const RenderBuffer&) = delete;
    RenderBuffer& operator=(const RenderBuffer&) = delete;

    virtual bool RequireDepth() const { return _RequireDepth; }
    virtual engine::RenderTextureFormat Format() const { return _Format; }
    virtual float Downsample() const { return _Downsample; }
    virtual void SetDownsample(float downsample) { _Downsample = downsample; }
    // True when a new target was taken (bound to `camera` when one is given), false when the held
    // one already fits; the old target goes back to the pool after the new one is bound.
    virtual bool RefreshRT(int width, int height, engine::Camera* camera = nullptr);
    // Gives the held target back to the pool and forgets it.
    void ReleaseRT();

    engine::RenderTexture* RenderTexture() const { return _RenderTexture; }
    operator engine::RenderTexture*() const { return _RenderTexture; }

private:
    bool _RequireDepth = false;
    engine::RenderTextureFormat _Format = engine::RenderTextureFormat::Default;
    float _Downsample = 1;
    engine::RenderTexture* _RenderTexture = nullptr;
};

}  // namespace fox::ui
