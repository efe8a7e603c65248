/*
 * Keeps one task pool per team and fits its capture tasks to who owns each point. PoolOf builds a
 * pool on first request, OnPointsLoaded adds capture tasks to pools made before the points
 * arrived, and OnPointCaptured takes a point's task from its new owner and gives it to the teams
 * that lack it. Point data comes from the public blackboard, and no capture task is made until it
 * is there. The Add methods do nothing for a team without a pool.
 */
#include "battle/bots/director/TeamTaskPools.h"

#include <algorithm>

#include "battle/bots/movement/PointStateInfo.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"

namespace fox::battle::ai {

namespace {

const PointStaticData* StaticPoints(const BlackBoard* board) {
    auto* points = board ? board->GetClass<PointStaticData>(AIBlackboardValue::POINT_STATIC_DATA) : nullptr;
    return points ? &points->Value : nullptr;
}

}  // namespace

std::shared_ptr<TaskPool> TeamTaskPools::Find(std::int32_t team) const {
    auto it = _TaskPool.find(team);
    return it == _TaskPool.end() ? nullptr : it->second;
}

std::shared_ptr<TaskPool> TeamTaskPools::PoolOf(std::int32_t team, std::int32_t gameModeIndex) {
    if (auto pool = Find(team)) return pool;
    auto pool = std::make_shared<TaskPool>();
    // Filed before the tasks are added, because the Add methods look the pool up with Find and
    // would otherwise return without adding any.
    _TaskPool[team] = pool;
    if (gameModeIndex == PointCaptureMode) AddCaptureTasks(team);
    AddNemesisTasks(team);
    return pool;
}

bool TeamTaskPools::HasCaptureTask(const TaskPool& pool, std::int32_t pointIndex) const {
    return std::any_of(pool.Tasks().begin(), pool.Tasks().end(), [pointIndex](const auto& task) {
        auto* capture = dynamic_cast<const CapturePointTask*>(task.get());
        return capture && capture->PointIndex == pointIndex;
    });
}

void TeamTaskPools::AddCaptureTasks(std::int32_t team) {
    auto pool = Find(team);
    const PointStaticData* points = StaticPoints(_PublicBlackBoard.get());
    // Before the points load there is nothing to capture; the load adds them.
    if (!pool || !points) return;
    if (pool->CountOf(ITaskEnum::CapturePointTask) >= points->size()) return;
    for (const auto& point : *points) {
        // A team gets no task for a point it starts with: of three points, one of them team 1's,
        // team 1 gets two tasks and the other teams three. Points that already have a task are
        // skipped, so calling this again adds only what is missing.
        if (point.StartingTeamIndex && *point.StartingTeamIndex == team) continue;
        if (HasCaptureTask(*pool, point.ServiceNumber)) continue;
        pool->AddTask(std::make_shared<CapturePointTask>(point.PointsInside, point.ServiceNumber,
                                                         _PublicBlackBoard, _Config.TaskData));
    }
}

void TeamTaskPools::AddNemesisTasks(std::int32_t team) {
    auto pool = Find(team);
    if (!pool) return;
    for (std::int32_t i = 0; i < _Config.NemesisTasksPerTeam; ++i)
        pool->AddTask(std::make_shared<NemesisMoveToPlayerTask>(_PublicBlackBoard, _Config.TaskData));
}

void TeamTaskPools::AddRandomMoveTask(std::int32_t team, const Nodes::EditorInterestPointData& points) {
    auto pool = Find(team);
    if (!pool) return;
    std::vector<std::int32_t> nodes;
    const std::size_t count = points.Position ? points.Position->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& position = (*points.Position)[i];
        if (!position) continue;
        if (points.Teams && i < points.Teams->size()) {
            const auto& teams = (*points.Teams)[i];
            // An empty team list leaves the point open to every team, as does having no entry in
            // Teams at all.
            if (!teams.empty() && std::find(teams.begin(), teams.end(), team) == teams.end()) continue;
        }
        const float range = points.Range && i < points.Range->size() ? (*points.Range)[i] : 0.0f;
        // Nodes are not checked for duplicates: one that lies in range of two points is listed
        // twice, and is drawn twice as often as a node listed once.
        for (std::int32_t node : Nodes::PathFidingAlgorithms::GetNodesInRadius(position->ToVector3(), range))
            nodes.push_back(node);
    }
    // Added even when no node was found; accepting such a task leaves the bot's target as it is.
    pool->AddTask(std::make_shared<MoveToRandomTask>(std::move(nodes), _PublicBlackBoard, _Config.TaskData));
}

void TeamTaskPools::OnPointsLoaded(std::int32_t gameModeIndex) {
    if (gameModeIndex != PointCaptureMode) return;
    for (const auto& [team, pool] : _TaskPool) AddCaptureTasks(team);
}

void TeamTaskPools::OnPointCaptured(std::optional<std::int32_t> newOwner, std::int32_t index) {
    if (newOwner)
        if (auto pool = Find(*newOwner)) {
            // Collected first and removed afterwards, because Tasks() refers to the pool's own
            // vector and erasing from it inside the loop would invalidate the iteration.
            std::vector<std::shared_ptr<ITask>> drop;
            for (const auto& task : pool->Tasks())
                if (auto* capture = dynamic_cast<const CapturePointTask*>(task.get());
                    capture && capture->PointIndex == index)
                    drop.push_back(task);
            for (const auto& task : drop) pool->RemoveTask(task);
        }
    const PointStaticData* points = StaticPoints(_PublicBlackBoard.get());
    for (const auto& [team, pool] : _TaskPool) {
        // If point 2 passes from team 0 to team 1, team 1 has just lost its task for it and is
        // skipped here, while team 0 gets one. With no new owner, no task is dropped and every
        // team is checked.
        if (newOwner && team == *newOwner) continue;
        // A team that still has the task keeps it; the other teams still get theirs.
        if (HasCaptureTask(*pool, index) || !points) continue;
        for (const auto& point : *points)
            if (point.ServiceNumber == index)
                pool->AddTask(std::make_shared<CapturePointTask>(point.PointsInside, point.ServiceNumber,
                                                                 _PublicBlackBoard, _Config.TaskData));
    }
}

void TeamTaskPools::Update(double realTime) {
    // Passes on real time, the clock the nemesis tasks set their next refresh by.
    for (const auto& [team, pool] : _TaskPool) pool->Update(realTime);
}

}  // namespace fox::battle::ai
