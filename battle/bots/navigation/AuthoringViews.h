#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace fox::battle::Nodes {

// An authoring point of the bots' interest points: the graph nodes within MaxDistance, and the teams
// the baked point is for. Its scene-view lines exist only in the editor.
class InterestPointView final : public core::View {
    FOX_CLASS(InterestPointView, "InterestPointView", core::View)
public:
    bool DrawZone = false;
    float MaxDistance = 0.0f;
    std::vector<std::int32_t> AffectedNodes;
    std::vector<std::int32_t> Teams;

    // The nodes within MaxDistance of its position, from the scene's graph (none without one).
    void OnValidate() override;

    // Where and how far the nodes were last computed.
    float _LastCalculatedDistance = -1.0f;
    engine::Vector3 _LastPosition;
};

// Draws its collider's bounds in the editor's scene view; nothing at run time.
class GizmosColliderView final : public core::View {
    FOX_CLASS(GizmosColliderView, "GizmosColliderView", core::View)
public:
    engine::Ref<engine::Collider> _Col;
    engine::Color _Color{1, 1, 1, 0.3f};

    void OnValidate() override { _Col = engine::Ref<engine::Collider>(GetComponent<engine::Collider>()); }
};

}  // namespace fox::battle::Nodes
