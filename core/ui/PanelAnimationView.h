#pragma once

#include "core/ui/View.h"
#include "runtime/Event.h"

namespace fox::core {

// What a panel hands its shows and hides to: SetState(1) shows, SetState(0) hides.
class PanelAnimationView : public View {
    FOX_CLASS(PanelAnimationView, "UI.PanelAnimationView", View)
public:
    // Whether the view may switch its scene object on and off.
    bool NeedToChangeSceneObjectActivity = false;

    rt::Event<> OnAnimationStart;
    rt::Event<> OnAnimationFinished;

    // The target fraction: 1 shown, 0 hidden.
    virtual void SetState(float state) = 0;
};

}  // namespace fox::core
