#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

namespace detail {
class InterpolatorFanOut;
}

// Maps one fraction (0 the start state, 1 the finish state) onto a property of the interface.
class UIInterpolator : public engine::MonoBehaviour {
    FOX_CLASS(UIInterpolator, "UIInterpolator", engine::MonoBehaviour)
private:
    // The fraction and the flags first, together: a frame of many members reads them all.
    float _Fraction = 0.0f;
    bool _Initialized = false;

public:
    bool _Inverted = false;
    bool _Remap = false;
    bool _PassOn = false;
    engine::AnimationCurve _RemapCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<UIInterpolator> _PassTarget;

    // Remaps, passes the remapped fraction on, then applies it (inverted when asked).
    void SetFraction(float fraction) {
        // Inline for the plain member, which most of a group's are.
        if (Plain()) {
            _Fraction = fraction;
            OnSetInterpolationFraction(_Inverted ? 1.0f - fraction : fraction);
            return;
        }
        SetFractionSlow(fraction);
    }
    float GetFraction() const { return _Fraction; }
    // With `force` the targets are looked up again even when already done.
    void Initialize(bool force);

    bool Initialized() const { return _Initialized; }
    engine::RectTransform* RectTransform() const { return _RectTransform.get(); }

protected:
    virtual void OnInitialize() {}
    virtual void OnSetInterpolationFraction(float fraction) = 0;

private:
    friend class detail::InterpolatorFanOut;
    // Initialised, no remap, nothing passed on: the fraction goes straight to the property.
    bool Plain() const { return _Initialized && !_Remap && !_PassOn; }
    void SetFractionSlow(float fraction);

    engine::Ref<engine::RectTransform> _RectTransform;
};

}  // namespace fox::ui
