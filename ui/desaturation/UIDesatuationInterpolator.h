#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "ui/desaturation/MaterialSubstituteSettings.h"
#include "ui/desaturation/UIDesaturatableObject.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// An interpolator whose fraction greys its own object's branch (0 full colour, back on the original
// materials). Only while the application plays: in edit mode it makes nothing and ignores fractions.
class UIDesatuationInterpolator : public UIInterpolator {
    FOX_CLASS(UIDesatuationInterpolator, "Tools.UI.Desaturation.UIDesatuationInterpolator", UIInterpolator)
public:
    UIDesatuationInterpolator() = default;
    // A copy makes its own greying object when it initialises.
    UIDesatuationInterpolator(const UIDesatuationInterpolator& other)
        : UIInterpolator(other), MaterialSubstituteSettings(other.MaterialSubstituteSettings) {}

    engine::Ref<ui::MaterialSubstituteSettings> MaterialSubstituteSettings;

    void Start() override;
    void OnDestroy() override;
    // For the scene's events or an owner: swap the branch onto fresh copies again, or back.
    void RebuildDesaturation();
    void ResetDesaturation();

    UIDesaturatableObject* DesaturatableObject() const { return _DesaturatableObject.get(); }

protected:
    void OnInitialize() override;
    void OnSetInterpolationFraction(float fraction) override;

private:
    std::unique_ptr<UIDesaturatableObject> _DesaturatableObject;
};

}  // namespace fox::ui
