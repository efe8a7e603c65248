#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RawImage.h"
#include "runtime/Event.h"

namespace fox::ui {

// Fills the raw image of its object with a package texture: the preloader's copy when it has one,
// else one it loads itself (kept by this component, not given to the preloader).
class RawImageLoader : public engine::MonoBehaviour {
    FOX_CLASS(RawImageLoader, "CorvidLib.UI.RawImageLoader", engine::MonoBehaviour)
public:
    std::string _assetName;
    engine::Ref<engine::RawImage> rawImage;
    rt::Event<> OnImageLoaded;
    bool _isUseDefaultColor = true;
    // The tint once the texture is set, and while waiting for it.
    engine::Color _defaultColor = engine::Color(1, 1, 1, 1);
    engine::Color _colorBeforeLoad = engine::Color(0, 0, 0, 1);

    void Awake() override;
    void OnEnable() override;

private:
    void LoadTexture();
    engine::Coroutine Load();

    std::shared_ptr<engine::Texture2D> ownTexture_;
    engine::CoroutineHandle _loading;
};

}  // namespace fox::ui
