#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/bots/brain/BlackBoard.h"
#include "battle/bots/brain/BotControlDataGroup.h"
#include "battle/bots/brain/IBehavior.h"
#include "battle/bots/brain/TargetNode.h"
#include "battle/bots/perception/PlayerPosition.h"
#include "battle/common/settings/AISettings.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// The kind under which pools file tasks.
enum class ITaskEnum : std::int32_t {
    None = 0,
    CapturePointTask = 1,
    MoveToRandomTask = 2,
    NemesisMoveToPlayerTask = 3
};

// Where a bot goes: a task of its team's pool writes the bot's TARGET_NODE once the bot takes it.
class ITask {
    FOX_INTERFACE(ITask, "GamePlay.AI.Tasks.ITask")
public:
    virtual ITaskEnum TaskType() const = 0;
    virtual bool CanBeBorrowed(BotControlDataGroup& data, BlackBoard& blackBoard) = 0;
    virtual void AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) = 0;
    virtual bool IsAccepted() const = 0;
    virtual void RemoveAssigner(BotControlDataGroup& data, BlackBoard& blackBoard) = 0;
};

// A task filtered by the kinds the asking bot's configuration accepts.
class BotTask : public rt::Object, public ITask {
    FOX_CLASS(BotTask, "GamePlay.AI.Tasks.BotTask", rt::Object, ITask)
public:
    virtual battle::BotTaskType BotTaskType() const = 0;
    // False unless the bot's configuration accepts this kind; then the kind's own answer.
    bool CanBeBorrowed(BotControlDataGroup& data, BlackBoard& blackBoard) final;

    // The game clock the borrowing times are measured on (seconds); the engine's unless set.
    static void SetClock(std::function<double()> now);
    static double Now();

protected:
    virtual bool CanBeBorrowedByKind(BotControlDataGroup& data, BlackBoard& blackBoard) = 0;

private:
    static inline std::function<double()> _Clock;
};

// A task that hands out a target node, to a bot at a time that it draws itself.
class TargetNodeTask : public BotTask, public std::enable_shared_from_this<TargetNodeTask> {
    FOX_CLASS(TargetNodeTask, "GamePlay.AI.Tasks.TargetNodeTask", BotTask)
public:
    TargetNodeTask(std::shared_ptr<BlackBoard> publicBlackBoard, battle::TaskData taskData);

    void AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) override;
    bool IsAccepted() const override { return !_Assigners.empty(); }
    void RemoveAssigner(BotControlDataGroup& data, BlackBoard& blackBoard) override;
    const std::vector<std::int32_t>& Assigners() const { return _Assigners; }

    std::string TaskId;
    std::shared_ptr<BlackBoard> PublicBlackBoard;
    battle::TaskData TaskData;
    bool BaseAcceptationValue = true;

protected:
    bool CanBeBorrowedByKind(BotControlDataGroup& data, BlackBoard& blackBoard) override;
    virtual bool CanBeAccepted(BotControlDataGroup&, BlackBoard&) { return BaseAcceptationValue; }
    virtual void OnAssignerRemoved() {}
    void AddAssigner(BotControlDataGroup& data, BlackBoard& blackBoard);
    void DrawBorrowingTime();

    std::vector<std::int32_t> _Assigners;
    double _BorrowingTime = 0;
    bool _IsAsked = false;
    // The bots asking for the task, longest waiting first, each with the time it last asked.
    std::vector<std::pair<std::int32_t, double>> _Waiting;
    // A bot that has not asked for this long walks or holds another task: it gives up its place.
    static constexpr double WaitingExpiry = 0.5;
};

// Go to a random node of the interest points this team may visit.
class MoveToRandomTask final : public TargetNodeTask {
    FOX_CLASS(MoveToRandomTask, "GamePlay.AI.Tasks.MoveToRandomTask", TargetNodeTask)
public:
    MoveToRandomTask(std::vector<std::int32_t> targetNodes, std::shared_ptr<BlackBoard> publicBlackBoard,
                     battle::TaskData taskData);
    battle::BotTaskType BotTaskType() const override { return battle::BotTaskType::MoveToRandomTask; }
    ITaskEnum TaskType() const override { return ITaskEnum::MoveToRandomTask; }
    // With no nodes to choose from the bot keeps its target.
    void AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) override;

    std::vector<std::int32_t> _TargetNodes;
};

// Capture a control point: a node inside it, held, and the point in focus. Only while the team holds
// fewer than half of the points.
class CapturePointTask final : public TargetNodeTask {
    FOX_CLASS(CapturePointTask, "GamePlay.AI.Tasks.CapturePointTask", TargetNodeTask)
public:
    CapturePointTask(std::vector<std::int32_t> targetNodes, std::uint8_t pointIndex,
                     std::shared_ptr<BlackBoard> publicBlackBoard, battle::TaskData taskData);
    battle::BotTaskType BotTaskType() const override { return battle::BotTaskType::CapturePointTask; }
    ITaskEnum TaskType() const override { return ITaskEnum::CapturePointTask; }
    void AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) override;

    std::vector<std::int32_t> _TargetNodes;
    std::uint8_t PointIndex = 0;

protected:
    bool CanBeBorrowedByKind(BotControlDataGroup& data, BlackBoard& blackBoard) override;
};

// Hunt one human enemy: bound to the first bot that asks, dead for good when no human is left to hunt.
class NemesisMoveToPlayerTask final : public TargetNodeTask {
    FOX_CLASS(NemesisMoveToPlayerTask, "GamePlay.AI.Tasks.NemesisMoveToPlayerTask", TargetNodeTask)
public:
    static constexpr double RefreshSeconds = 3.0;

    NemesisMoveToPlayerTask(std::shared_ptr<BlackBoard> publicBlackBoard, battle::TaskData taskData);
    battle::BotTaskType BotTaskType() const override { return battle::BotTaskType::NemesisMoveToPlayerTask; }
    ITaskEnum TaskType() const override { return ITaskEnum::NemesisMoveToPlayerTask; }
    void AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) override;
    // The refresh of the holder's target node, every 3 s of real time while the task is held.
    void Update(double realTime);

    std::shared_ptr<PlayerPosition> _NemesisTargetPlayer;
    // The bound bot, by identity only.
    const BotControlDataGroup* _NemesisDataGroup = nullptr;

protected:
    bool CanBeAccepted(BotControlDataGroup& data, BlackBoard& blackBoard) override;
    void OnAssignerRemoved() override;

private:
    void SetTarget();
    bool timerOn_ = false;
    double nextRefresh_ = 0;
    BlackBoard* holderBlackBoard_ = nullptr;
};

// The tasks a team offers, in order of addition.
class TaskPool final : public rt::Object {
    FOX_CLASS(TaskPool, "GamePlay.AI.Tasks.TaskPool", rt::Object)
public:
    void AddTask(std::shared_ptr<ITask> task);
    void RemoveTask(const std::shared_ptr<ITask>& task);
    void Shuffle();
    // The free tasks of a kind, or all of them when every one is taken. One list per kind, reused: a
    // later call for the kind overwrites what an earlier one returned.
    const std::vector<std::shared_ptr<ITask>>& GetTasksOfType(ITaskEnum kind);
    const std::vector<std::shared_ptr<ITask>>& Tasks() const { return _Pool; }
    std::size_t CountOf(ITaskEnum kind) const;
    // The held nemesis tasks' refresh.
    void Update(double realTime);

private:
    std::vector<std::shared_ptr<ITask>> _Pool;
    std::map<ITaskEnum, std::vector<std::shared_ptr<ITask>>> _Cache;
};

// Takes the first borrowable task of a kind from the team's pool, leaving the bot's previous task.
class BorrowTicket final : public rt::Object, public IBehavior {
    FOX_CLASS(BorrowTicket, "GamePlay.AI.Behaviors.BorrowTicket", rt::Object, IBehavior)
public:
    BorrowTicket(std::shared_ptr<TaskPool> pool, ITaskEnum kind)
        : _TaskPool(std::move(pool)), _TaskEnum(kind) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    std::shared_ptr<TaskPool> _TaskPool;
    ITaskEnum _TaskEnum;
    std::shared_ptr<ITask> _Ticket;
    BehaviorResult _MyResuit = BehaviorResult::None;

private:
    // The pool's tasks of the kind as they were when Execute began (kept for its capacity).
    std::vector<std::shared_ptr<ITask>> _Candidates;
};

}  // namespace fox::battle::ai
