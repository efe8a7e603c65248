/*
 * Turns update intents into texture requests through a buffer, so several intents pushed before
 * the deferred action runs fire one request.
 */
#include "ui/background/UIBackgroundService.h"

#include "ui/background/UIBackgroundSignals.h"

namespace fox::ui {

void UIBackgroundService::Load() {
    _InvokeBuffer = std::make_unique<InvokeBuffer>();
    _SignalBus->Subscribe<UIBackgroundUpdateIntentSignal>(
        [this](const UIBackgroundUpdateIntentSignal&) {
            _InvokeBuffer->Push([this] { _SignalBus->FireSignal(UIBackgroundRequestTextureUpdateSignal{}); });
        },
        this);
}

void UIBackgroundService::Unload() {
    _InvokeBuffer.reset();
}

void UIBackgroundService::UpdateBackgroundTexture(engine::RenderTexture* texture) {
    // Stored before the signal goes out, so a listener that reads CurrentBackground gets the new
    // texture.
    currentBackground_ = engine::Ref<engine::RenderTexture>(texture);
    if (_SignalBus) _SignalBus->FireSignal(UIBackgroundTextureUpdatedSignal{});
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIBackgroundService)
