/*
 * Carries a blurred picture from the camera effect to the menu's images. A request signal makes
 * the provider ask the post-process for a texture; its event passes the result to the service,
 * whose updated signal makes each view show it. Providers are injected in Awake and views in
 * Start, and both go without whatever was not resolved.
 */
#include "ui/background/UIBackgroundViews.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"
#include "ui/background/UIBackgroundSignals.h"

namespace fox::ui {
namespace {

void InjectBackgroundComponent(rt::Object& component) {
    if (!core::ContainerHolder::Exists()) return;
    auto container = core::ContainerHolder::Container();
    // The flag sits on the shared container, so its previous value is put back after this one
    // injection. Dependencies left unresolved stay null, hence the null checks below.
    const bool ignored = container->IgnoreResolveErrors;
    container->IgnoreResolveErrors = true;
    container->BuildUp(component.GetType(), component);
    container->IgnoreResolveErrors = ignored;
}

}  // namespace

void UIBackgroundProvider::OnCreated() {
    InjectBackgroundComponent(*this);
}

void MenuUIBackgroundProvider::OnCreated() {
    UIBackgroundProvider::OnCreated();
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<UIBackgroundRequestTextureUpdateSignal>(
            [this](const UIBackgroundRequestTextureUpdateSignal&) {
                if (_BlurPostProcessController) _BlurPostProcessController->RequestBlurTexture();
            },
            this);
    _BlurPostProcessController = gameObject()->GetComponent<IBlurPostProcess>();
    if (_BlurPostProcessController)
        blurUpdated_ = _BlurPostProcessController->OnBlurTextureUpdated().Add(
            [this](engine::RenderTexture* texture) { UpdateTexture(texture); });
}

void MenuUIBackgroundProvider::Start() {
    if (_BlurPostProcessController) _BlurPostProcessController->RequestBlurTexture();
}

void MenuUIBackgroundProvider::OnDestroy() {
    links_.Reset();
    // The handler captures this object, so it has to leave the event before the object goes.
    if (_BlurPostProcessController) _BlurPostProcessController->OnBlurTextureUpdated().Remove(blurUpdated_);
    _BlurPostProcessController = nullptr;
}

void UIBackgroundView::Start() {
    InjectBackgroundComponent(*this);
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<UIBackgroundTextureUpdatedSignal>(
            [this](const UIBackgroundTextureUpdatedSignal&) { Show(); }, this);
    _RawImage = gameObject()->GetComponent<engine::RawImage>();
    // A texture that arrived before this view subscribed sent its signal unheard, so the current
    // one is shown here.
    Show();
}

void UIBackgroundView::Show() {
    if (!_RawImage || !_UIBackgroundService) return;
    if (engine::RenderTexture* texture = _UIBackgroundService->CurrentBackground())
        _RawImage->set_renderTexture(texture);
}

void UIBackgroundView::OnDestroy() {
    links_.Reset();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIBackgroundProvider)
FOX_TYPE(fox::ui::MenuUIBackgroundProvider)
FOX_TYPE(fox::ui::UIBackgroundView)
