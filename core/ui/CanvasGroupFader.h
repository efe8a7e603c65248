#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::core {

// Fades a canvas group towards a target alpha, at most a full fade per `_smoothTime` seconds; the
// screen manager's pop-up background. Once faded out it switches its own object off.
class CanvasGroupFader : public engine::MonoBehaviour {
    FOX_CLASS(CanvasGroupFader, "CorvidLib.UI.CanvasGroupFader", engine::MonoBehaviour)
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _smoothTime = 1.0f;
    bool _useUnscaledDeltaTime = false;
    float _targetAlpha = 0.0f;

    // Target 1 or 0; an inactive object is switched on and fades in from 0.
    void SetActive(bool active);
    // Target and current alpha at once.
    void SetActiveNow(bool active);

    virtual void SetPopupBackgroundState(bool state);
    virtual float CurrentAlpha() const;
    virtual void CurrentAlpha(float value);

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_canvasGroup); }

protected:
    void Update() override;
};

}  // namespace fox::core
