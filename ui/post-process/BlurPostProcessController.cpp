/*
 * Renders a camera's frame through bloom and colour correction, and on request also yields a
 * shrunken, blurred copy. Awake resolves the services and applies the graphics features, Start or
 * an earlier vignette choice takes the scene settings, Update eases the vignette values held in
 * ColorCorrection, and OnRenderImage draws with them. RequestBlurTexture raises a flag that a
 * later OnRenderImage lowers when it sends the blurred texture through the event. The two derived
 * controllers differ in how they choose and keep a vignette target.
 */
#include "ui/post-process/BlurPostProcessController.h"

#include <utility>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/settings/records/DisplaySettings.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "ui/post-process/FGGamePostProcessController.h"
#include "ui/post-process/FGMenuPostProcessController.h"

namespace fox::ui {

namespace {

// Null stands for both no container and an unregistered type, so callers test one result and treat
// the service as optional.
template <class T>
std::shared_ptr<T> ResolveForCameraController() {
    if (!core::ContainerHolder::Exists()) return nullptr;
    auto container = core::ContainerHolder::Container();
    return container && container->IsRegistred<T>() ? container->Resolve<T>() : nullptr;
}

bool IsControllerPlaying() {
    return engine::Application::Current().isPlaying();
}

std::shared_ptr<PostProcessModule> CloneOf(const std::shared_ptr<PostProcessModule>& module) {
    return module ? module->CloneModule() : nullptr;
}

}  // namespace

// Only the modules come from the original: services, scene settings, vignette target, listeners
// and a pending request start empty. A module whose CloneModule gives null leaves the copy without
// it; with no QMBloom the copy passes its frames through unchanged.
BlurPostProcessController::BlurPostProcessController(const BlurPostProcessController& other)
    : MonoBehaviour(other),
      QMBloom(CloneOf(other.QMBloom)),
      ColorCorrection(other.ColorCorrection ? std::static_pointer_cast<ColorCorrectionModule>(
                                                  other.ColorCorrection->CloneModule())
                                            : nullptr),
      BlurModule(CloneOf(other.BlurModule)) {}

BlurPostProcessController::~BlurPostProcessController() {
    // RenderBuffer has no destructor that returns its target to the pool, so its holder has to do
    // it here.
    if (_BloomBuffer) _BloomBuffer->ReleaseRT();
    if (_BlurBuffer) _BlurBuffer->ReleaseRT();
}

void BlurPostProcessController::EnsureBuffers() {
    if (_BloomBuffer && _BlurBuffer) return;
    _BloomBuffer = std::make_unique<RenderBuffer>(false, engine::RenderTextureFormat::Default, 1.0f);
    _BloomBuffer->Name = "BloomBuffer";
    _BlurBuffer =
        std::make_unique<RenderBuffer>(false, engine::RenderTextureFormat::ARGB32, kBlurBufferScale);
    _BlurBuffer->Name = "BlurBuffer";
    _Initialized = true;
}

void BlurPostProcessController::Awake() {
    // Comes before the playing check, so the buffers exist outside play mode too.
    EnsureBuffers();
    if (!IsControllerPlaying()) return;
    _SettingsService = ResolveForCameraController<core::FGSettingsService>();
    _GraphicsService = ResolveForCameraController<IGraphicsFeatures>();
    _settingsGameService = ResolveForCameraController<core::SettingsGameService>();
    if (!_SettingsService || !_settingsGameService) return;
    MakeFakeBlurTexture();
    auto level = _SettingsService->GetValue<std::int32_t>("GraphicsLevel");
    // The handler captures this, so the subscription must not outlive the controller; OnDestroy
    // resets it. The call is virtual, which lets the menu's override record each new level.
    _LevelChanged = level->Changed().Subscribe([this](std::int32_t value) { ApplyGraphicsFeatures(value); });
    // Applies the present level directly, so the bloom keyword and the enabled state don't wait
    // for a change.
    ApplyGraphicsFeatures(level->Value());
}

void BlurPostProcessController::MakeFakeBlurTexture() {
    const auto display = _settingsGameService->GetSettings<core::DisplaySettings>();
    _FakeBlurTexture = std::make_unique<engine::RenderTexture>(1, 1, 0, engine::RenderTextureFormat::ARGB32);
    _FakeBlurTexture->set_name("FakeBlurTexture from " + GetType().Name());
    // A single texel is enough for a flat colour; without display settings it is fully transparent
    // black.
    _FakeBlurTexture->Clear(display ? display->BlurColor : engine::Color{0, 0, 0, 0});
}

// The level number goes unused here: a call only means that the graphics service should be asked
// again. Without that service the keyword and the enabled state stay as they are.
void BlurPostProcessController::ApplyGraphicsFeatures(std::int32_t) {
    if (!_GraphicsService) return;
    if (_GraphicsService->BloomSupported())
        engine::Shader::EnableKeyword(kBloomKeyword);
    else
        engine::Shader::DisableKeyword(kBloomKeyword);
    set_enabled(_GraphicsService->PostProcessingSupported());
}

void BlurPostProcessController::Start() {
    EnsureBuffers();
    TakeSceneSettings();
}

bool BlurPostProcessController::TakeSceneSettings() {
    // Once found, the settings are kept, so the table assignment and OnSettingsFound below don't
    // run again on later calls.
    if (_PostProcessSettings) return true;
    if (!IsControllerPlaying()) return false;
    _PostProcessSettings = ResolveForCameraController<core::PostProcessingSettings>();
    if (!_PostProcessSettings) return false;
    if (ColorCorrection) ColorCorrection->LUT = _PostProcessSettings->LUT;
    // Must follow the assignment of _PostProcessSettings, which the menu's override dereferences.
    OnSettingsFound();
    return true;
}

void BlurPostProcessController::OnDestroy() {
    _LevelChanged.Reset();
}

void BlurPostProcessController::RequestBlurTexture() {
    _BlurBufferDirty = true;
    // Where post-processing is unsupported, ApplyGraphicsFeatures has disabled this component, so
    // the request is answered at once with the flat texture instead of waiting for a rendered
    // frame.
    if (_GraphicsService && !_GraphicsService->PostProcessingSupported()) {
        _BlurBufferDirty = false;
        _OnBlurTextureUpdated.Invoke(_FakeBlurTexture.get());
    }
}

void BlurPostProcessController::Update() {
    // Both EasesVignette overrides require a target, which is what makes the dereferences of
    // _TargetVignetteData below valid.
    if (!EasesVignette() || !ColorCorrection) return;
    const float speed = _PostProcessSettings ? _PostProcessSettings->VignetteSwitchSpeed : 5.0f;
    // Each frame covers a fraction of the remaining distance, so the approach slows near the
    // target. With speed 5 and a frame of 0.02 s, t is 0.1: an amount of 0 heading for 0.5 becomes
    // 0.05, then 0.095.
    const float t = speed * engine::Time::deltaTime();
    ColorCorrection->VignetteAmount =
        engine::Mathf::Lerp(ColorCorrection->VignetteAmount, _TargetVignetteData->Amount, t);
    ColorCorrection->VignettePower =
        engine::Mathf::Lerp(ColorCorrection->VignettePower, _TargetVignetteData->Power, t);
}

void BlurPostProcessController::ResizeBuffers(int width, int height) {
    _BloomBuffer->RefreshRT(width, height);
    _BlurBuffer->RefreshRT(width, height);
}

void BlurPostProcessController::OnRenderImage(engine::RenderTexture* source,
                                              engine::RenderTexture* destination) {
    EnsureBuffers();
    // Without its modules, or of a picture too small to scale, the frame passes as it is: nothing
    // written would leave the camera's picture black.
    if (!QMBloom || !ColorCorrection || !source || source->width() <= 0 || source->height() <= 0) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // Has to precede any use of the buffers' textures, since a change of frame size replaces them.
    // A 1920 x 1080 frame gives a 1920 x 1080 bloom target and a 288 x 162 blur target.
    ResizeBuffers(source->width(), source->height());
    engine::RenderTexture* current = source;
    // Without a graphics service bloom counts as supported. When it is skipped, the colour
    // correction reads the source directly.
    if (!_GraphicsService || _GraphicsService->BloomSupported()) {
        QMBloom->ProcessImage(_BloomBuffer->RenderTexture(), {source});
        current = _BloomBuffer->RenderTexture();
    }
    // The usual path, straight to the destination. A request that can't be met for want of a blur
    // module or target keeps its flag and stays pending.
    if (!_BlurBufferDirty || !BlurModule || !_BlurBuffer->RenderTexture()) {
        ColorCorrection->ProcessImage(destination, {current});
        return;
    }
    // Headless the camera's picture is the screen, so the frame's own size stands for it.
    engine::RenderTexture* corrected = engine::RenderTexture::GetTemporary(
        source->width(), source->height(), 0, engine::RenderTextureFormat::Default);
    ColorCorrection->ProcessImage(corrected, {current});
    BlurModule->ProcessImage(_BlurBuffer->RenderTexture(), {corrected});
    engine::Graphics::Blit(corrected, destination);
    engine::RenderTexture::ReleaseTemporary(corrected);
    // Lowered before the event, so a listener that requests another blur while being called raises
    // it again for a later frame.
    _BlurBufferDirty = false;
    _OnBlurTextureUpdated.Invoke(_BlurBuffer->RenderTexture());
}

std::optional<core::VignetteData> BlurPostProcessController::VignetteFor(const std::string& state) const {
    // Needs _PostProcessSettings to be set; both callers make sure of it through
    // TakeSceneSettings.
    const auto& table = _PostProcessSettings->VignetteDatas;
    for (const core::VignetteData& data : table)
        if (data.Name == state) return data;
    if (table.empty()) return std::nullopt;
    return table.front();
}

void FGGamePostProcessController::SetVignetteForState(const std::string& state) {
    if (!TakeSceneSettings()) return;
    // An empty table stores no target here, which stops the easing and leaves the vignette at its
    // current values.
    _TargetVignetteData = VignetteFor(state);
}

void FGMenuPostProcessController::SetVignetteForState(const std::string& state) {
    // TakeSceneSettings may itself set the first target through OnSettingsFound; the named one
    // then replaces it.
    if (!TakeSceneSettings() || _PostProcessSettings->VignetteDatas.empty()) return;
    _TargetVignetteData = VignetteFor(state);
}

void FGMenuPostProcessController::ApplyGraphicsFeatures(std::int32_t level) {
    // Stored before the base call, which returns early when there is no graphics service.
    _GraphicsLvl = level;
    BlurPostProcessController::ApplyGraphicsFeatures(level);
}

void FGMenuPostProcessController::OnSettingsFound() {
    if (!_PostProcessSettings->VignetteDatas.empty())
        _TargetVignetteData = _PostProcessSettings->VignetteDatas.front();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::BlurPostProcessController)
