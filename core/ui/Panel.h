#pragma once

#include <vector>

#include "core/ui/CanvasView.h"
#include "core/ui/PanelAnimationView.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace fox::core {

// One screen area of a scene's canvas, shown and hidden by its scene's panel service.
class Panel : public CanvasView {
    FOX_CLASS(Panel, "UI.Panel", CanvasView)

public:
    // When set, the panel fills its parent once it wakes.
    bool _SetZeroPositionOnStart = true;
    // The pointer ray casters of the panel and its children: they follow its visibility.
    std::vector<engine::Ref<engine::GraphicRaycaster>> _Raycasters;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    // When set, shows and hides are handed to it.
    engine::Ref<PanelAnimationView> _PanelAnimationView;
    // Whether a panel with a canvas group may also switch its object.
    bool _ChangeObjectActivity = true;

    bool IsPanelActive() const { return isPanelActive_; }

    // Shows or hides the panel: through its animation view if it has one, else through its canvas
    // group (its object too when both `changeSceneObjectActivity` and `_ChangeObjectActivity`
    // allow it), else by switching its object.
    virtual void CanvasEnabled(bool val, bool changeSceneObjectActivity);

    // Collects the canvas, the ray casters (children included) and the canvas group.
    void OnValidate() override;
    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    bool isPanelActive_ = false;
};

}  // namespace fox::core
