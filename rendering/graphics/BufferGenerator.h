#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/post-process/RenderBuffer.h"

namespace fox::rendering {

// Renders its camera into a render buffer of its own and publishes the picture as a global shader
// texture. Each property may be overridden by a form that needs other values.
class BufferGenerator : public engine::MonoBehaviour, public engine::ICameraPreRender {
    FOX_CLASS(BufferGenerator, "BufferGenerator", engine::MonoBehaviour, engine::ICameraPreRender)
public:
    BufferGenerator() = default;
    BufferGenerator(const BufferGenerator& other) : MonoBehaviour(other) {}
    BufferGenerator& operator=(const BufferGenerator&) = delete;
    ~BufferGenerator() override;

    virtual bool RefreshShaderMap() const { return true; }
    virtual std::string ShaderMapName() const { return "_MapName"; }
    virtual bool RequireDepth() const { return true; }
    virtual engine::FilterMode FilterMode() const { return engine::FilterMode::Bilinear; }
    virtual engine::RenderTextureFormat Format() const { return engine::RenderTextureFormat::Default; }
    virtual int RTWidth() const;
    virtual int RTHeight() const;
    virtual float Downsample() const { return 1; }

    void Awake() override;
    void Start() override { RefreshRT(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender() override { RefreshRT(false); }
    // False while the camera is off or when the buffer already fits; `force` is not read.
    bool RefreshRT(bool force);

    engine::Camera* Camera() const { return _Camera.get(); }
    ui::RenderBuffer* RenderBuffer() const { return _RenderBuffer.get(); }
    engine::RenderTexture* RenderTexture() const { return _Camera ? _Camera->targetTexture() : nullptr; }

private:
    engine::Ref<engine::Camera> _Camera;
    std::unique_ptr<ui::RenderBuffer> _RenderBuffer;
};

}  // namespace fox::rendering
