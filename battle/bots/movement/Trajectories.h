#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::battle {

// A stop of a shooting-range path; its transform gives the place and the facing.
class WaypointView final : public engine::MonoBehaviour {
    FOX_CLASS(WaypointView, "GamePlay.Trajectories.WaypointView", engine::MonoBehaviour)
public:
    float RestTime = 0;
};

// One path of the shooting range, its waypoints in path order.
class BotTrajectoryView final : public engine::MonoBehaviour {
    FOX_CLASS(BotTrajectoryView, "GamePlay.Trajectories.BotTrajectoryView", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<::fox::battle::WaypointView>> WaypointView;
    int PreferredIndex = 0;
};

// The range's paths, one group per range button id.
class TrajectorySettings final : public engine::MonoBehaviour {
    FOX_CLASS(TrajectorySettings, "GamePlay.Trajectories.TrajectorySettings", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    std::vector<std::vector<engine::Ref<BotTrajectoryView>>> TrajectoryGroups;
};

}  // namespace fox::battle
