/*
 * Files a map's bot routes into numbered groups and switches their waypoint markers. On Awake the
 * settings object registers with the game container and sorts the routes below it by
 * PreferredIndex; OnDestroy takes the registration back. Each Update compares the public
 * ShowWaypoints switch with the last applied value and passes a change down to the waypoints'
 * renderers.
 */
#include "battle/common/bots/Trajectories.h"

#include <string>

#include "core/di/GameContainer.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/scene/GameObject.h"

namespace fox::battle {

void WaypointView::SetRenderersActive(bool active) {
    _RenderersActive = active;
    for (const auto& renderer : Renderers) {
        if (renderer) renderer->set_enabled(active);
    }
}

void TrajectorySettings::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
    RestoreData();
}

void TrajectorySettings::Update() {
    ApplyWaypointDisplay();
}

void TrajectorySettings::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

// Only appends and does not empty the groups first, so a second call stores the same routes again.
void TrajectorySettings::RestoreData() {
    for (auto* trajectory : GetComponentsInChildren<BotTrajectoryView>()) {
        AddNewTrajectory(trajectory->PreferredIndex, trajectory);
    }
}

// With 20 groups, index 19 is the last one accepted, and 20 is logged as outside 0..19.
bool TrajectorySettings::AddNewTrajectory(int index, BotTrajectoryView* trajectory) {
    // A route numbered outside the groups would fail the whole scene start; it is skipped instead.
    if (index < 0 || index >= static_cast<int>(TrajectoryGroups.size())) {
        core::ConsoleLog::LogError(
            "Bot route " + (trajectory ? trajectory->gameObject()->name() : std::string("?")) +
            " has group index " + std::to_string(index) + " outside 0.." +
            std::to_string(static_cast<int>(TrajectoryGroups.size()) - 1) + "; skipped");
        return false;
    }
    TrajectoryGroups[static_cast<size_t>(index)].emplace_back(trajectory);
    return true;
}

// The number of groups stays the same, so group indices remain valid after the cleanup.
void TrajectorySettings::ClearAllTrajectories() {
    for (auto& group : TrajectoryGroups) {
        std::vector<engine::Ref<BotTrajectoryView>> kept;
        kept.reserve(group.size());
        for (const auto& trajectory : group) {
            if (trajectory) kept.push_back(trajectory);
        }
        group = std::move(kept);
    }
}

void TrajectorySettings::ApplyWaypointDisplay() {
    // Both flags start false, so markers keep their scene state until the switch first changes. A
    // route added later waits for the next change.
    if (ShowWaypoints == _ShowWaypoints) return;
    for (const auto& group : TrajectoryGroups) {
        for (const auto& trajectory : group) {
            if (!trajectory) continue;
            for (const auto& waypoint : trajectory->WaypointView) {
                if (waypoint) waypoint->SetRenderersActive(ShowWaypoints);
            }
        }
    }
    _ShowWaypoints = ShowWaypoints;
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::BotTrajectoryView)
FOX_TYPE(fox::battle::TrajectorySettings)
FOX_TYPE(fox::battle::WaypointView)
