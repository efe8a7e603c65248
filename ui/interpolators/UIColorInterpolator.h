#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Blends the colour of the graphic on its own object.
class UIColorInterpolator : public UIInterpolator {
    FOX_CLASS(UIColorInterpolator, "UIColorInterpolator", UIInterpolator)
public:
    engine::Color StartColor = engine::Color::white;
    engine::Color FinishColor = engine::Color::white;

protected:
    // Live or empty when set: a group's fan-out applies it unchecked while no handle went null.
    void OnInitialize() override {
        _TargetGraphic = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
    }
    void OnSetInterpolationFraction(float f) override { Blend(f, true); }

private:
    friend class detail::InterpolatorFanOut;
    bool TargetLive() const { return _TargetGraphic.raw() == _TargetGraphic.get(); }
    void Blend(float f, bool checked) {
        engine::Graphic* target = checked ? _TargetGraphic.get() : _TargetGraphic.raw();
        if (target) target->set_color(engine::Color::Lerp(StartColor, FinishColor, f));
    }

    engine::Ref<engine::Graphic> _TargetGraphic;
};

// Blends the colour of a given graphic, else of the one on its own object.
class UIGraphicColorInterpolator : public UIInterpolator {
    FOX_CLASS(UIGraphicColorInterpolator, "UIGraphicColorInterpolator", UIInterpolator)
public:
    engine::Ref<engine::Graphic> TargetOverride;
    engine::Color StartColor = engine::Color::white;
    engine::Color FinishColor = engine::Color::white;

protected:
    void OnInitialize() override {
        _Target =
            TargetOverride ? TargetOverride : engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
    }
    void OnSetInterpolationFraction(float f) override {
        if (_Target) _Target->set_color(engine::Color::Lerp(StartColor, FinishColor, f));
    }

private:
    engine::Ref<engine::Graphic> _Target;
};

}  // namespace fox::ui
