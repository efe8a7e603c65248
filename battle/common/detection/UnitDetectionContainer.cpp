/*
 * Caches one unit's rail, markers and root, so that directions and distances are measured without
 * searching the scene each time. Refresh drives it: it searches again while the root view or the
 * rail is missing, then copies the rail's end points and their middle, which Dir1, Dir2 and
 * Distance read. Their answers are as old as the last Refresh and rest on zero vectors until a
 * rail is found.
 */
#include "battle/common/detection/UnitDetectionContainer.h"

#include "battle/common/movement/MovementUtils.h"

namespace fox::battle::detection {

using engine::Vector3;

namespace {

Vector3 UnitTowards(Vector3 from, Vector3 to) {
    const Vector3 v = to - from;
    const float length = v.magnitude();
    // From (0, 0, 0) to (3, 0, 4) the length is 5 and the result (0.6, 0, 0.8).
    return length < 0.00001f ? Vector3::zero : v / length;
}

template <class TView>
engine::Transform* MarkerUnder(engine::GameObject& root) {
    auto* view = root.GetComponentInChildren<TView>(true);
    return view ? view->transform() : nullptr;
}

}  // namespace

UnitDetectionContainer::UnitDetectionContainer(std::shared_ptr<matchnet::protocol::AimDataGroup> group)
    : _Group(group) {
    FindViews();
}

void UnitDetectionContainer::FindViews() {
    // Locked for the whole search; when the group is already gone, the references stay as they
    // were.
    const auto group = AimDataGroup();
    engine::GameObject* root = group ? movement::UnitRoot(group->ViewData.get()) : nullptr;
    if (!root) return;
    ViewsContainer = root->GetComponent<UnitRootView>();
    BaseRail = root->GetComponentInChildren<aim::BaseRail>(true);
    Chest = MarkerUnder<aim::ChestCameraTargetView>(*root);
    Middle = MarkerUnder<aim::MiddleFollowView>(*root);
    Hips = MarkerUnder<aim::AimHipsTargetView>(*root);
}

void UnitDetectionContainer::Refresh() {
    if (!HasViewsContainer()) FindViews();
    if (!BaseRail) return;
    BaseRailStartPosition = BaseRail->StartPoint();
    BaseRailEndPosition = BaseRail->EndPoint();
    MidPoint = (BaseRailStartPosition + BaseRailEndPosition) * 0.5f;
}

Vector3 UnitDetectionContainer::Dir1(Vector3 position) const {
    return UnitTowards(position, BaseRailStartPosition);
}

Vector3 UnitDetectionContainer::Dir2(Vector3 position) const {
    return UnitTowards(position, BaseRailEndPosition);
}

void UnitDetectionContainer::SetBodyEnabled(bool enabled) {
    auto* body = ViewsContainer ? ViewsContainer->GetComponent<engine::Collider>() : nullptr;
    if (body) body->set_enabled(enabled);
}

Vector3 UnitDetectionContainer::HipsPosition() const {
    return Hips ? Hips->position() : BaseRailStartPosition;
}

}  // namespace fox::battle::detection

FOX_TYPE(fox::battle::detection::UnitDetectionContainer)
