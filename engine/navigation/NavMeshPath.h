#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path over the navigation mesh: its corners from start to end, and whether it reached the end.
class NavMeshPath final : public rt::Object {
    FOX_CLASS(NavMeshPath, "UnityEngine.AI.NavMeshPath", rt::Object)
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace fox::engine
