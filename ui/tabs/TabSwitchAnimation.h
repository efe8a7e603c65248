#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/interpolators/UIInterpolator.h"
#include "ui/tabs/DampedFade.h"

namespace fox::ui {

// How a tab switch shows its selection: an alpha faded towards 1 (selected or pressed) or 0.
class TabSwitchAnimation : public engine::MonoBehaviour {
    FOX_CLASS(TabSwitchAnimation, "Tools.UI.TabSwitchAnimation", engine::MonoBehaviour)
public:
    static constexpr float AlphaSigma = 0.001f;

    void Start() override { Initialize(); }
    void Initialize();
    void Animate(float target, bool immediate);

    virtual float Damping() const { return 15.0f; }
    float CurrentAlpha() const { return _Fade.CurrentAlpha; }
    float TargetAlpha() const { return _Fade.TargetAlpha; }

protected:
    virtual void SetAnimationValues(float alpha) = 0;

private:
    bool _Initialized = false;
    DampedFade _Fade;
};

// A switch animation that drives an interface interpolator's fraction.
class InterpolatorTabSwitchAnimation : public TabSwitchAnimation {
    FOX_CLASS(InterpolatorTabSwitchAnimation, "Tools.UI.InterpolatorTabSwitchAnimation", TabSwitchAnimation)
public:
    engine::Ref<UIInterpolator> Interpolator;

    float Damping() const override { return 5.0f; }

protected:
    void SetAnimationValues(float alpha) override {
        if (Interpolator) Interpolator->SetFraction(alpha);
    }
};

}  // namespace fox::ui
