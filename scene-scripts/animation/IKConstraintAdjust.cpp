/*
 * Samples the curve each update and passes the blended offset to the constraint.
 */
#include "scene-scripts/animation/IKConstraintAdjust.h"

namespace fox::scenescripts {

// Applies unconditionally: _Weight starts at 0, so Update would skip a curve resting at 0.
void IKConstraintAdjust::Awake() {
    _Weight = Curve();
    Apply();
}

void IKConstraintAdjust::Update() {
    const float weight = Curve();
    if (weight == _Weight && !_HardUpdate) return;
    _Weight = weight;
    Apply();
}

void IKConstraintAdjust::Apply() {
    if (_ParentConstraint)
        _ParentConstraint->SetTranslationOffset(0,
                                                engine::Vector3::Lerp(_NormalPoint, _EnabledPoint, _Weight));
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::IKConstraintAdjust)
