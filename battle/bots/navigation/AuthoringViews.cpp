/*
 * Recomputes the graph nodes an interest point covers whenever it is validated, and records the
 * radius and position that the stored node list belongs to.
 */
#include "battle/bots/navigation/AuthoringViews.h"

#include "battle/common/navigation/PathFidingAlgorithms.h"

namespace fox::battle::Nodes {

void InterestPointView::OnValidate() {
    const engine::Vector3 position = transform()->position();
    AffectedNodes = PathFidingAlgorithms::GetNodesInRadius(position, MaxDistance);
    _LastCalculatedDistance = MaxDistance;
    _LastPosition = position;
}

}  // namespace fox::battle::Nodes

FOX_TYPE(fox::battle::Nodes::InterestPointView)
FOX_TYPE(fox::battle::Nodes::GizmosColliderView)
