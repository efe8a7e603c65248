/*
 * Feeds the alpha of a DampedFade into SetAnimationValues, which derived classes turn into a look.
 */
#include "ui/tabs/TabSwitchAnimation.h"

namespace fox::ui {

void TabSwitchAnimation::Initialize() {
    if (_Initialized) return;
    _Initialized = true;
    // Takes the target instead of 0, so an Animate call made before Start is completed here and
    // not reset.
    _Fade.CurrentAlpha = _Fade.TargetAlpha;
    SetAnimationValues(_Fade.CurrentAlpha);
}

void TabSwitchAnimation::Animate(float target, bool immediate) {
    _Fade.FadeTo(*this, target, immediate, Damping(), AlphaSigma, [this](float a) { SetAnimationValues(a); });
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TabSwitchAnimation)
FOX_TYPE(fox::ui::InterpolatorTabSwitchAnimation)
