/*
 * Puts a named texture on the raw image of the same object. Awake and OnEnable both go through
 * LoadTexture, which uses the preloader's copy at once when it is cached and otherwise starts the
 * Load coroutine. Load waits for its own request frame by frame and keeps the result in
 * ownTexture_, because the image is given only a raw pointer. A failed load is logged and raises
 * no OnImageLoaded.
 */
#include "ui/textures/RawImageLoader.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "ui/textures/PackageTextures.h"
#include "ui/textures/TexturePreloader.h"

namespace fox::ui {

void RawImageLoader::Awake() {
    rawImage = engine::Ref<engine::RawImage>(GetComponent<engine::RawImage>());
    LoadTexture();
}

void RawImageLoader::OnEnable() {
    LoadTexture();
}

void RawImageLoader::LoadTexture() {
    // An image that already shows something is left alone, so enabling again after a successful
    // load does nothing, while enabling after a failed one tries again.
    if (!rawImage || rawImage->texture() || rawImage->renderTexture()) return;
    if (_isUseDefaultColor) rawImage->set_color(_colorBeforeLoad);
    if (TexturePreloader* preloader = TexturePreloader::Instance()) {
        if (engine::Texture2D* texture = preloader->GetTexture(_assetName)) {
            rawImage->set_texture(texture);
            // Listeners run before the final tint on this path, so with _isUseDefaultColor on, a
            // colour they set is replaced by the next line. In Load the tint comes first.
            OnImageLoaded.Invoke();
            if (_isUseDefaultColor) rawImage->set_color(_defaultColor);
            return;
        }
    }
    // Creation runs both Awake and OnEnable: one request at a time is enough.
    if (_loading.running()) return;
    _loading = StartCoroutine(Load());
}

engine::Coroutine RawImageLoader::Load() {
    std::string error;
    auto request = PackageTextures::Request(_assetName, error);
    if (!request) {
        engine::Debug::LogError(error);
        co_return;
    }
    request->Send();
    while (!request->isDone()) co_await engine::NextFrame{};
    auto texture = PackageTextures::Texture(*request, error);
    if (!texture) {
        engine::Debug::LogError(error);
        co_return;
    }
    ownTexture_ = std::move(texture);
    // Frames have passed since LoadTexture tested the image, so it is tested again.
    if (rawImage) {
        rawImage->set_texture(ownTexture_.get());
        if (_isUseDefaultColor) rawImage->set_color(_defaultColor);
    }
    OnImageLoaded.Invoke();
    co_await engine::NextFrame{};
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::RawImageLoader)
