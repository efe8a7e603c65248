#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::battle {

// A stop of a bot route; its transform gives the place and the facing, its renderers the marker.
class WaypointView final : public engine::MonoBehaviour {
    FOX_CLASS(WaypointView, "GamePlay.Trajectories.WaypointView", engine::MonoBehaviour)
public:
    float RestTime = 0;
    engine::Ref<WaypointView> NextWayPoint;
    std::vector<engine::Ref<engine::Renderer>> Renderers;

    bool RenderersActive() const { return _RenderersActive; }
    void SetRenderersActive(bool active);

private:
    bool _RenderersActive = true;
};

// One route, its waypoints in route order, and the group it belongs to.
class BotTrajectoryView final : public engine::MonoBehaviour {
    FOX_CLASS(BotTrajectoryView, "GamePlay.Trajectories.BotTrajectoryView", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<::fox::battle::WaypointView>> WaypointView;
    int PreferredIndex = 0;
};

// The map's bot routes in numbered groups (the director picks a bot's group by index), collected
// from the routes below it when the scene starts; a developer switch shows the waypoint markers.
class TrajectorySettings final : public engine::MonoBehaviour {
    FOX_CLASS(TrajectorySettings, "GamePlay.Trajectories.TrajectorySettings", engine::MonoBehaviour)
public:
    static constexpr int GroupCount = 20;

    TrajectorySettings() : TrajectoryGroups(GroupCount) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Appends every active route below this object to the group of its PreferredIndex.
    void RestoreData();
    // False, with an error naming the route, for an index outside the groups.
    bool AddNewTrajectory(int index, BotTrajectoryView* trajectory);
    // Drops destroyed routes, keeping the order of the others.
    void ClearAllTrajectories();

    std::vector<std::vector<engine::Ref<BotTrajectoryView>>> TrajectoryGroups;
    bool ShowWaypoints = false;

private:
    void ApplyWaypointDisplay();

    bool _ShowWaypoints = false;
};

}  // namespace fox::battle
