#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::menu::tutorial {

// A small animated hand or swipe picture: fades in and out with its canvas group, animating on
// unscaled time.
class GestureHint final : public engine::MonoBehaviour {
    FOX_CLASS(GestureHint, "Tutorial.Common.GestureHint", engine::MonoBehaviour)
public:
    GestureHint() = default;
    // A copy finds its own group.
    GestureHint(const GestureHint& other) : engine::MonoBehaviour(other) {}
    GestureHint& operator=(const GestureHint&) = delete;

    void Awake() override;
    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }

private:
    void SetVisibility(bool visible);

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    std::optional<engine::CoroutineHandle> _CurrentFadeTask;
};

}  // namespace fox::menu::tutorial
