#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "battle/bots/director/BotTasks.h"
#include "battle/common/navigation/NodeRecords.h"

namespace fox::battle::ai {

// The director's task pools, one per team: the capture tasks of the point-capture mode, the nemesis
// tasks and a random-move task per bot, and what a point's capture changes in them.
class TeamTaskPools {
public:
    static constexpr std::int32_t PointCaptureMode = 2;

    TeamTaskPools(std::shared_ptr<BlackBoard> publicBlackBoard, battle::DirectorConfig config)
        : _PublicBlackBoard(std::move(publicBlackBoard)), _Config(config) {}

    // A bot of `team` was created: its team's pool, made once with its capture and nemesis tasks.
    std::shared_ptr<TaskPool> PoolOf(std::int32_t team, std::int32_t gameModeIndex);
    std::shared_ptr<TaskPool> Find(std::int32_t team) const;
    void AddCaptureTasks(std::int32_t team);
    void AddNemesisTasks(std::int32_t team);
    // The nodes of the interest points the bot's team may visit, as one task of its own.
    void AddRandomMoveTask(std::int32_t team, const Nodes::EditorInterestPointData& points);
    // The points are known now: pools made before get their capture tasks.
    void OnPointsLoaded(std::int32_t gameModeIndex);
    void OnPointCaptured(std::optional<std::int32_t> newOwner, std::int32_t index);
    void Update(double realTime);

    const std::map<std::int32_t, std::shared_ptr<TaskPool>>& Pools() const { return _TaskPool; }

private:
    bool HasCaptureTask(const TaskPool& pool, std::int32_t pointIndex) const;

    std::shared_ptr<BlackBoard> _PublicBlackBoard;
    battle::DirectorConfig _Config;
    std::map<std::int32_t, std::shared_ptr<TaskPool>> _TaskPool;
};

}  // namespace fox::battle::ai
