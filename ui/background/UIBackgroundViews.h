#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RawImage.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "ui/background/IBlurPostProcess.h"
#include "ui/background/UIBackgroundService.h"

namespace fox::ui {

// A scene's source of background textures for the background service.
class UIBackgroundProvider : public engine::MonoBehaviour {
    FOX_CLASS(UIBackgroundProvider, "UI.UIBackgroundProvider", engine::MonoBehaviour)
    FOX_DEPENDENCIES(UIBackgroundProvider, FOX_PROTECTED_DEPENDENCY(_SignalBus),
                     FOX_PROTECTED_DEPENDENCY(_UIBackgroundService))
public:
    void Awake() override { OnCreated(); }

protected:
    // Injection from the global container.
    virtual void OnCreated();
    void UpdateTexture(engine::RenderTexture* texture) {
        if (_UIBackgroundService) _UIBackgroundService->UpdateBackgroundTexture(texture);
    }

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<UIBackgroundService> _UIBackgroundService;
};

// The menu's provider: each texture request asks the blur post-process on the same object, and
// every blurred picture it delivers becomes the background.
class MenuUIBackgroundProvider final : public UIBackgroundProvider {
    FOX_CLASS(MenuUIBackgroundProvider, "UI.MenuUIBackgroundProvider", UIBackgroundProvider)
public:
    void Start() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    IBlurPostProcess* _BlurPostProcessController = nullptr;
    rt::Subscription blurUpdated_{};
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// Shows the background service's texture in the raw image on the same object.
class UIBackgroundView final : public engine::MonoBehaviour {
    FOX_CLASS(UIBackgroundView, "UI.UIBackgroundView", engine::MonoBehaviour)
    FOX_DEPENDENCIES(UIBackgroundView, FOX_PROTECTED_DEPENDENCY(_SignalBus),
                     FOX_PROTECTED_DEPENDENCY(_UIBackgroundService))
public:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_RawImage); }

protected:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<UIBackgroundService> _UIBackgroundService;

private:
    void Show();

    engine::Ref<engine::RawImage> _RawImage;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::ui
