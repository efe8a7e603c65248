/*
 * Declares a camera component that owns three effect modules and two render buffers, with the
 * image callback as its working entry. Awake, Start and OnRenderImage all go through
 * EnsureBuffers, so whichever comes first creates the buffers and the later calls find them ready.
 */
#pragma once

#include <memory>

#include "engine/render/CameraEffects.h"
#include "engine/scene/MonoBehaviour.h"
#include "rendering/graphics/BloomModule.h"
#include "rendering/graphics/BlurModule.h"
#include "ui/post-process/ColorCorrectionModule.h"
#include "ui/post-process/RenderBuffer.h"

namespace fox::rendering {

// The smallest camera controller: only the colour correction runs; its blur and bloom modules and
// buffers are held but unused.
class PostProcessController final : public engine::MonoBehaviour, public engine::IImageEffect {
    FOX_CLASS(PostProcessController, "PostProcessController", engine::MonoBehaviour, engine::IImageEffect)
public:
    PostProcessController() = default;
    PostProcessController(const PostProcessController& other);
    // Copies are made through the constructor, which clones the modules.
    PostProcessController& operator=(const PostProcessController&) = delete;
    ~PostProcessController() override;

    // Any of the three modules may be null; OnRenderImage then passes the picture through.
    std::shared_ptr<BlurModule> Blur = std::make_shared<BlurModule>();
    std::shared_ptr<BloomModule> Bloom = std::make_shared<BloomModule>();
    std::shared_ptr<ui::ColorCorrectionModule> ColorCorrection =
        std::make_shared<ui::ColorCorrectionModule>();

    void Awake() override { EnsureBuffers(); }
    void Start() override { EnsureBuffers(); }
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

private:
    void EnsureBuffers();

    std::unique_ptr<ui::RenderBuffer> _BlurBuffer;
    std::unique_ptr<ui::RenderBuffer> _BloomBuffer;
    bool _Initialized = false;
};

}  // namespace fox::rendering
