#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::ui {

// Fades its first child in or out every frame and switches the child off once it is practically
// invisible.
class FadeGroup : public engine::MonoBehaviour {
    FOX_CLASS(FadeGroup, "Tools.UI.FadeGroup", engine::MonoBehaviour)
public:
    static constexpr float AlphaThreshold = 0.005f;

    float FadeDamping = 10.0f;
    bool VisibleByDefault = true;

    void SetVisibility(bool visible, bool immediate);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    float _TargetAlpha = 0.0f;
};

}  // namespace fox::ui
