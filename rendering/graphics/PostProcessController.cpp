/*
 * Runs a camera's picture through the colour correction module, or copies it unchanged when a
 * module or a usable source is lacking. The two render buffers are made on first need, fitted to
 * the source's size on each corrected frame and released by the destructor.
 */
#include "rendering/graphics/PostProcessController.h"

#include "engine/render/Graphics.h"

namespace fox::rendering {

namespace {

template <class T>
std::shared_ptr<T> ClonePlainModule(const std::shared_ptr<T>& module) {
    return module ? std::static_pointer_cast<T>(module->CloneModule()) : nullptr;
}

}  // namespace

// The copy gets its own clones of the modules, so changing its settings leaves the original alone.
// Buffers are not copied; the new controller makes its own.
PostProcessController::PostProcessController(const PostProcessController& other)
    : MonoBehaviour(other),
      Blur(ClonePlainModule(other.Blur)),
      Bloom(ClonePlainModule(other.Bloom)),
      ColorCorrection(ClonePlainModule(other.ColorCorrection)) {}

PostProcessController::~PostProcessController() {
    // Both are null if no call ever reached EnsureBuffers.
    if (_BlurBuffer) _BlurBuffer->ReleaseRT();
    if (_BloomBuffer) _BloomBuffer->ReleaseRT();
}

void PostProcessController::EnsureBuffers() {
    if (_BlurBuffer && _BloomBuffer) return;
    _BlurBuffer = std::make_unique<ui::RenderBuffer>(false, engine::RenderTextureFormat::ARGB32, 1.0f);
    _BloomBuffer = std::make_unique<ui::RenderBuffer>();
    _Initialized = true;
}

void PostProcessController::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    EnsureBuffers();
    // A frame left unwritten would be black: without its modules the picture passes unchanged.
    if (!Blur || !Bloom || !ColorCorrection || !source || source->width() <= 0 || source->height() <= 0) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    _BlurBuffer->RefreshRT(source->width(), source->height());
    _BloomBuffer->RefreshRT(source->width(), source->height());
    ColorCorrection->ProcessImage(destination, {source});
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::PostProcessController)
