#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scene-settings/RegisteredSceneSettings.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "ui/background/IBlurPostProcess.h"
#include "ui/post-process/ColorCorrectionModule.h"
#include "ui/post-process/IGraphicsFeatures.h"
#include "ui/post-process/PostProcessModule.h"
#include "ui/post-process/RenderBuffer.h"

namespace fox::ui {

// What the battle's and the menu's camera controllers share: bloom, then the colour correction on
// every frame of their camera; on request a blurred copy of the corrected frame for the interface's
// backdrop; the vignette eased toward the target of the interface state. The bloom and blur modules
// are the rendering layer's, set by the scene.
class BlurPostProcessController : public engine::MonoBehaviour,
                                  public IBlurPostProcess,
                                  public engine::IImageEffect {
    FOX_CLASS(BlurPostProcessController, "BlurPostProcessController", engine::MonoBehaviour, IBlurPostProcess,
              engine::IImageEffect)
public:
    static constexpr const char* kBloomKeyword = "BLOOM_ENABLED";
    static constexpr float kBlurBufferScale = 0.15f;

    BlurPostProcessController() = default;
    // A copy has modules of its own, with the original's settings, and makes its own buffers.
    BlurPostProcessController(const BlurPostProcessController& other);
    BlurPostProcessController& operator=(const BlurPostProcessController&) = delete;
    ~BlurPostProcessController() override;

    std::shared_ptr<PostProcessModule> QMBloom;
    std::shared_ptr<ColorCorrectionModule> ColorCorrection = std::make_shared<ColorCorrectionModule>();
    std::shared_ptr<PostProcessModule> BlurModule;

    void RequestBlurTexture() override;
    rt::Event<engine::RenderTexture*>& OnBlurTextureUpdated() override { return _OnBlurTextureUpdated; }
    // The first vignette target of the scene named `state`, else the scene's first.
    virtual void SetVignetteForState(const std::string& state) = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    bool BlurPending() const { return _BlurBufferDirty; }
    engine::RenderTexture* FakeBlurTexture() const { return _FakeBlurTexture.get(); }
    const RenderBuffer* BlurBuffer() const { return _BlurBuffer.get(); }
    const RenderBuffer* BloomBuffer() const { return _BloomBuffer.get(); }
    const std::optional<core::VignetteData>& TargetVignette() const { return _TargetVignetteData; }
    const std::shared_ptr<core::PostProcessingSettings>& PostProcessSettings() const {
        return _PostProcessSettings;
    }

protected:
    virtual void ApplyGraphicsFeatures(std::int32_t level);
    // The menu's controller also starts from the table's first target.
    virtual void OnSettingsFound() {}
    // Whether the vignette eases this frame.
    virtual bool EasesVignette() const = 0;
    // The scene's settings, taken at start or, when a vignette is chosen before the start (the
    // services load before the camera's first frame), then; false while the scene has none.
    bool TakeSceneSettings();
    // The first entry named `state`, else the first; none for an empty table.
    std::optional<core::VignetteData> VignetteFor(const std::string& state) const;

    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<IGraphicsFeatures> _GraphicsService;
    std::shared_ptr<core::SettingsGameService> _settingsGameService;
    std::shared_ptr<core::PostProcessingSettings> _PostProcessSettings;
    std::optional<core::VignetteData> _TargetVignetteData;

private:
    void EnsureBuffers();
    void ResizeBuffers(int width, int height);
    void MakeFakeBlurTexture();

    std::unique_ptr<RenderBuffer> _BloomBuffer;
    std::unique_ptr<RenderBuffer> _BlurBuffer;
    bool _Initialized = false;
    bool _BlurBufferDirty = false;
    std::unique_ptr<engine::RenderTexture> _FakeBlurTexture;
    rt::Event<engine::RenderTexture*> _OnBlurTextureUpdated;
    rt::ScopedSubscription _LevelChanged;  // last: it ends before what its handler uses
};

}  // namespace fox::ui
