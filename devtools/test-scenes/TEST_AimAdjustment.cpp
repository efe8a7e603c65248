/*
 * Each frame Update rebuilds the marker list, turns the weapon if there are at least two markers,
 * then shifts it if there is at least one. The list is gathered afresh, so markers added or
 * re-indexed while the scene runs count from the next frame.
 */
#include "devtools/test-scenes/TEST_AimAdjustment.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::devtools {

using battle::weapons::SightAdjustmentPointType;
using battle::weapons::SightAdjustmentView;

void TEST_AimAdjustment::CollectSightPoints() {
    _SightPointViews.clear();
    const auto found = _AdjustableWeapon->GetComponentsInChildren<SightAdjustmentView>();
    const bool hasSight = std::any_of(found.begin(), found.end(), [](const SightAdjustmentView* view) {
        return view->AdjustmentPointType() == SightAdjustmentPointType::Sight;
    });
    for (SightAdjustmentView* view : found)
        if (!hasSight || view->AdjustmentPointType() == SightAdjustmentPointType::Sight)
            _SightPointViews.emplace_back(view);
    // The lowest index is the point that gets placed, the next one sets the direction.
    std::stable_sort(_SightPointViews.begin(), _SightPointViews.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
}

void TEST_AimAdjustment::Update() {
    if (!_AdjustableWeapon || !_RootPosition) return;
    CollectSightPoints();
    engine::Transform* weapon = AdjustablePoint();
    if (_SightPointViews.size() >= 2) {
        const engine::Vector3 line =
            _SightPointViews[1]->transform()->position() - _SightPointViews[0]->transform()->position();
        // The turn from the sight line to the weapon's own forward is applied to the root's
        // forward, which makes up for sights not parallel to the model's axis.
        const engine::Quaternion turn = engine::Quaternion::FromToRotation(line, weapon->forward());
        const engine::Vector3 forward = turn * _RootPosition->forward();
        weapon->set_rotation(engine::Quaternion::LookRotation(forward, _RootPosition->up()));
    }
    if (_SightPointViews.empty()) return;
    // Measured after the turn, since turning moves the marker. With the root at the origin facing
    // +z, Depth 2 and a marker 0.3 ahead of the weapon, the weapon lands at 1.7 and the marker at
    // 2.
    const engine::Vector3 offset = _SightPointViews[0]->transform()->position() - weapon->position();
    weapon->set_position(_RootPosition->position() + _RootPosition->forward() * Depth - offset);
}

void TEST_AimAdjustment::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_RootPosition);
    remap(_AdjustableWeapon);
    remap(_AdjustablePointView);
    for (auto& view : _SightPointViews) remap(view);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TEST_AimAdjustment)
