/*
 * Each step averages two positions, stores the result in _center and moves the view there.
 */
#include "battle/common/aim/AimTargetViews.h"

namespace fox::battle::aim {

void MiddleFollowView::FixedUpdate() {
    // Without two set transforms the view stays where it was; later entries are ignored.
    if (_Transforms.size() < 2 || !_Transforms[0] || !_Transforms[1]) return;
    _center = (_Transforms[0]->position() + _Transforms[1]->position()) * 0.5f;
    transform()->set_position(_center);
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::MiddleFollowView)

FOX_TYPE(fox::battle::aim::AimHeadTargetView)
FOX_TYPE(fox::battle::aim::AimHipsTargetView)
FOX_TYPE(fox::battle::aim::AimInertiaPivotView)
FOX_TYPE(fox::battle::aim::ChestCameraTargetView)
