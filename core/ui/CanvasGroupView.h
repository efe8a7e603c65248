#pragma once

#include <functional>
#include <memory>

#include "core/ui/ICullCallbackSource.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/Event.h"

namespace fox::core {

// The fading view: shows and hides its object through the alpha of its canvas group. Requests equal
// to the last one are ignored; a new request during a fade completes the running fade at once.
class CanvasGroupView : public ViewsContainer, public ICullCallbackSource {
    FOX_CLASS(CanvasGroupView, "UI.CanvasGroupView", ViewsContainer, ICullCallbackSource)
public:
    float _ActiveCanvasAlphaValue = 1.0f;
    bool _KeepSceneObjectActive = false;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    bool _LogActivation = false;
    bool _DisableOnAwake = true;
    bool _CullSceneObject = false;
    // True when the view ends up hidden, false when it ends up visible.
    rt::Event<bool> OnCull;

    void OnValidate() override;
    rt::Subscription AddOnCull(std::function<void(bool)> handler) override {
        return OnCull.Add(std::move(handler));
    }
    bool RemoveOnCull(rt::Subscription subscription) override { return OnCull.Remove(subscription); }

    // Fades to the active alpha (or to 0) over `fadeDuration` seconds; `onEnd` runs when the fade
    // completes. With `setOffInteractableOnZero` the group's flags follow the final visibility.
    virtual void SetActive(bool isActive, float fadeDuration, std::function<void()> onEnd = {},
                           bool setOffInteractableOnZero = false);

    // Takes effect at the next activation.
    void SetActiveCanvasAlpha(float val) { _ActiveCanvasAlphaValue = val; }
    bool BlockRaycast() const { return _CanvasGroup && _CanvasGroup->blocksRaycasts(); }
    void set_BlockRaycast(bool value) {
        if (_CanvasGroup) _CanvasGroup->set_blocksRaycasts(value);
    }
    engine::CanvasGroup* CanvasGroup() const { return _CanvasGroup.get(); }
    // The last requested activity.
    bool PrevState() const { return _PrevState; }

    void Awake() override;
    void OnDestroy() override;
    // A copy fades its own group, not the template's.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ViewsContainer::RemapReferences(remap);
        remap(_CanvasGroup);
    }

private:
    bool _PrevState = false;
    std::shared_ptr<engine::Tween> _currentTween;
};

}  // namespace fox::core
