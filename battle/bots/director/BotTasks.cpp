/*
 * Hands movement goals to bots. BorrowTicket goes through a pool's tasks of one kind, asks each
 * with CanBeBorrowed, and at the first yes releases the bot's previous task and accepts the new
 * one. Accepting writes the bot's own blackboard, while the public blackboard carries the points,
 * player positions and chosen nemesis targets that tasks read. CanBeBorrowed is no plain query: it
 * queues the bot, may start a wait, and may use up the bot's turn.
 */
#include "battle/bots/director/BotTasks.h"

#include <algorithm>

#include "battle/bots/brain/TargetNode.h"
#include "battle/bots/movement/PointStateInfo.h"
#include "battle/common/containers/RandomUtils.h"
#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "runtime/Format.h"
#include "runtime/Guid.h"

namespace fox::battle::ai {

namespace {

using TargetList = std::vector<std::int32_t>;

std::int32_t IdOf(const BotControlDataGroup& data) {
    return data.IdData ? data.IdData->Id : -1;
}

std::int32_t TeamOf(const BotControlDataGroup& data) {
    return data.TeamData ? data.TeamData->Index : -1;
}

// The caller checks that nodes is not empty, as there would be no element to index.
std::int32_t RandomNode(const std::vector<std::int32_t>& nodes) {
    return nodes[static_cast<std::size_t>(RandomUtils::rng().Next(static_cast<std::int32_t>(nodes.size())))];
}

std::string BotName(const BotControlDataGroup& data) {
    return data.NameData && data.NameData->Name ? *data.NameData->Name : std::string();
}

}  // namespace

// The clock is static, so every task shares it; setting an empty function brings back the engine's
// time.
void BotTask::SetClock(std::function<double()> now) {
    _Clock = std::move(now);
}

double BotTask::Now() {
    return _Clock ? _Clock() : engine::Time::timeAsDouble();
}

bool BotTask::CanBeBorrowed(BotControlDataGroup& data, BlackBoard& blackBoard) {
    auto config = data.Config();
    // Tested before the kind's own answer, so a bot that does not accept this kind never takes a
    // place in the task's queue.
    if (!config || !HasTaskFlag(config->botTaskType, BotTaskType())) return false;
    return CanBeBorrowedByKind(data, blackBoard);
}

TargetNodeTask::TargetNodeTask(std::shared_ptr<BlackBoard> publicBlackBoard, battle::TaskData taskData)
    : TaskId(rt::Guid::NewGuid().ToString()),
      PublicBlackBoard(std::move(publicBlackBoard)),
      TaskData(taskData) {
    DrawBorrowingTime();
}

void TargetNodeTask::DrawBorrowingTime() {
    const double min = TaskData.BorrowTaskMinTime;
    const double max = TaskData.BorrowTaskMaxTime;
    // An even draw between the two bounds, counted from now: with a minimum of 2, a maximum of 6
    // and a draw of 0.25, the task is free at now + 3.
    _BorrowingTime = Now() + min + RandomUtils::rng().NextDouble() * (max - min);
}

// A yes needs three things in turn: an earlier ask that started the wait, the drawn time reached,
// and the bot at the front of the queue. Bots therefore have to keep asking; a single ask never
// succeeds on a fresh task.
bool TargetNodeTask::CanBeBorrowedByKind(BotControlDataGroup& data, BlackBoard& blackBoard) {
    if (!CanBeAccepted(data, blackBoard)) return false;
    const double now = Now();
    const std::int32_t id = IdOf(data);
    // Expired places go before the lookup, so a bot that stayed away too long rejoins at the back.
    // Left in, a bot that never asks again would hold the front and block everyone behind it.
    std::erase_if(_Waiting, [now](const auto& w) { return now - w.second > WaitingExpiry; });
    auto waiting =
        std::find_if(_Waiting.begin(), _Waiting.end(), [id](const auto& w) { return w.first == id; });
    if (waiting == _Waiting.end())
        _Waiting.emplace_back(id, now);
    else
        waiting->second = now;
    // The first ask only starts the wait. If it comes at 10.0 and the draw gives 13.0, asks up to
    // 13.0 are refused, and from then on the front bot gets the task.
    if (!_IsAsked) {
        DrawBorrowingTime();
        _IsAsked = true;
        return false;
    }
    if (now < _BorrowingTime) return false;
    // The bots think one after another in a fixed order: answering the first to ask would give every
    // task to the same few and leave the last bots standing all match.
    if (_Waiting.front().first != id) return false;
    // The turn is used up: the bot leaves the queue and the next ask draws a new time, while the
    // others keep their places.
    _Waiting.erase(_Waiting.begin());
    _IsAsked = false;
    return true;
}

void TargetNodeTask::AddAssigner(BotControlDataGroup& data, BlackBoard& blackBoard) {
    const std::int32_t id = IdOf(data);
    // A bot already listed returns here without touching the blackboard, so an id appears in
    // _Assigners at most once.
    if (std::find(_Assigners.begin(), _Assigners.end(), id) != _Assigners.end()) return;
    _Assigners.push_back(id);
    // shared_from_this needs the task to be owned by a shared_ptr, so tasks must be made with
    // make_shared or the like.
    blackBoard.SetClass<std::shared_ptr<ITask>>(AIBlackboardValue::ACCEPTED_TASK,
                                                std::static_pointer_cast<ITask>(shared_from_this()));
}

void TargetNodeTask::AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) {
    AddAssigner(data, blackBoard);
}

void TargetNodeTask::RemoveAssigner(BotControlDataGroup& data, BlackBoard& blackBoard) {
    const std::int32_t id = IdOf(data);
    _Assigners.erase(std::remove(_Assigners.begin(), _Assigners.end(), id), _Assigners.end());
    // These are the same keys that accepting writes, so a bot's old task has to be removed before
    // its new one is accepted; the other way round would wipe the new target.
    blackBoard.Clear(AIBlackboardValue::ACCEPTED_TASK);
    blackBoard.Clear(AIBlackboardValue::TARGET_NODE);
    OnAssignerRemoved();
}

MoveToRandomTask::MoveToRandomTask(std::vector<std::int32_t> targetNodes,
                                   std::shared_ptr<BlackBoard> publicBlackBoard, battle::TaskData taskData)
    : TargetNodeTask(std::move(publicBlackBoard), taskData), _TargetNodes(std::move(targetNodes)) {}

void MoveToRandomTask::AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) {
    AddAssigner(data, blackBoard);
    if (_TargetNodes.empty()) return;
    blackBoard.SetStruct(AIBlackboardValue::TARGET_NODE,
                         TargetNode{RandomNode(_TargetNodes), NodeType::None});
}

CapturePointTask::CapturePointTask(std::vector<std::int32_t> targetNodes, std::uint8_t pointIndex,
                                   std::shared_ptr<BlackBoard> publicBlackBoard, battle::TaskData taskData)
    : TargetNodeTask(std::move(publicBlackBoard), taskData),
      _TargetNodes(std::move(targetNodes)),
      PointIndex(pointIndex) {}

bool CapturePointTask::CanBeBorrowedByKind(BotControlDataGroup& data, BlackBoard& blackBoard) {
    if (!TargetNodeTask::CanBeBorrowedByKind(data, blackBoard)) return false;
    auto* full = PublicBlackBoard
                     ? PublicBlackBoard->GetClass<PointFullData>(AIBlackboardValue::POINT_FULL_DATA)
                     : nullptr;
    if (!full || !full->Value) return false;
    const std::int32_t team = TeamOf(data);
    std::size_t held = 0;
    for (const auto& [index, state] : *full->Value)
        if (state.State == modes::PointState::Captured && state.Team && *state.Team == team) ++held;
    // Strictly fewer than half: of 5 points a team may hold 2 (2.5 > 2) but not 3, and of 4 points
    // holding 2 is already too many. An empty point list also refuses, as 0 > 0 is false.
    return static_cast<double>(full->Value->size()) * 0.5 > static_cast<double>(held);
}

void CapturePointTask::AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) {
    AddAssigner(data, blackBoard);
    if (!_TargetNodes.empty())
        blackBoard.SetStruct(AIBlackboardValue::TARGET_NODE,
                             TargetNode{RandomNode(_TargetNodes), NodeType::DefendableNode});
    blackBoard.SetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT, PointIndex);
}

NemesisMoveToPlayerTask::NemesisMoveToPlayerTask(std::shared_ptr<BlackBoard> publicBlackBoard,
                                                 battle::TaskData taskData)
    : TargetNodeTask(std::move(publicBlackBoard), taskData) {}

bool NemesisMoveToPlayerTask::CanBeAccepted(BotControlDataGroup& data, BlackBoard& blackBoard) {
    if (!BaseAcceptationValue) return false;
    // A bot that carries another task's id is turned away before the binding below, so it cannot
    // tie up a second nemesis task.
    if (auto mine = blackBoard.GetStruct<std::string>(AIBlackboardValue::NEMESIS_TASK_ID);
        mine && *mine != TaskId) {
        core::ConsoleLog::Log(rt::Format("Bot {0} cant accept {1} task {2} because it not for him!",
                                         BotName(data), GetType().Name(), TaskId));
        return false;
    }
    // Runs for the first bot to get this far: the task is bound to the address of its data group,
    // and a target is chosen unless one is already set.
    if (!_NemesisDataGroup) {
        _NemesisDataGroup = &data;
        if (!_NemesisTargetPlayer) {
            auto* positions =
                PublicBlackBoard
                    ? PublicBlackBoard->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS)
                    : nullptr;
            auto* taken = PublicBlackBoard
                              ? PublicBlackBoard->GetClass<TargetList>(AIBlackboardValue::NEMESIS_TARGETS)
                              : nullptr;
            PlayerPositions candidates;
            if (positions)
                for (const auto& p : positions->Value) {
                    if (!p || !p->DataGroup || !p->DataGroup->DriverData ||
                        p->DataGroup->DriverData->DriverType != shared::protocol::DriverType::User)
                        continue;
                    if (p->Team == TeamOf(data)) continue;
                    // NEMESIS_TARGETS is shared through the public blackboard, so tasks using it
                    // do not pick a player another one has already chosen.
                    if (taken && std::find(taken->Value.begin(), taken->Value.end(), p->UnitId()) !=
                                     taken->Value.end())
                        continue;
                    candidates.push_back(p);
                }
            RandomUtils::Shuffle(candidates);
            if (candidates.empty()) {
                // With this false, later asks from any bot stop at the first line of this method.
                BaseAcceptationValue = false;
                return false;
            }
            _NemesisTargetPlayer = candidates.front();
            if (taken) taken->Value.push_back(_NemesisTargetPlayer->UnitId());
            blackBoard.SetStruct<std::string>(AIBlackboardValue::NEMESIS_TASK_ID, TaskId);
        }
    }
    // A dead target only refuses for now: the binding stays, and the same bot can get the task
    // once the player is alive again.
    if (!_NemesisTargetPlayer || !_NemesisTargetPlayer->IsAlive()) return false;
    return _NemesisDataGroup == &data;
}

// Copies the node the player is on at this moment, so the target goes stale as the player moves
// until Update calls this again.
void NemesisMoveToPlayerTask::SetTarget() {
    if (holderBlackBoard_ && _NemesisTargetPlayer)
        holderBlackBoard_->SetStruct(AIBlackboardValue::TARGET_NODE,
                                     TargetNode{_NemesisTargetPlayer->Node, NodeType::None});
}

void NemesisMoveToPlayerTask::AcceptTask(BotControlDataGroup& data, BlackBoard& blackBoard) {
    AddAssigner(data, blackBoard);
    core::ConsoleLog::Log(rt::Format("Bot {0} accept {1} task {2}", BotName(data), GetType().Name(), TaskId));
    // A plain pointer to the holder's blackboard, which Update writes through until
    // OnAssignerRemoved drops it; the blackboard has to outlive that time.
    holderBlackBoard_ = &blackBoard;
    SetTarget();
    timerOn_ = true;
    // Measured on real time, not on Now(), so Update must be given the same real-time clock.
    nextRefresh_ = engine::Time::realtimeSinceStartup() + RefreshSeconds;
}

void NemesisMoveToPlayerTask::Update(double realTime) {
    if (!timerOn_ || realTime < nextRefresh_) return;
    // The next refresh counts from this call, not from the time it was due: due at 3.0 but called
    // at 3.4, the next comes at 6.4, and late calls do not pile up.
    nextRefresh_ = realTime + RefreshSeconds;
    SetTarget();
}

void NemesisMoveToPlayerTask::OnAssignerRemoved() {
    // Without this the next Update would write a target node again for a bot that has left the
    // task.
    timerOn_ = false;
    holderBlackBoard_ = nullptr;
}

void TaskPool::AddTask(std::shared_ptr<ITask> task) {
    if (task) _Pool.push_back(std::move(task));
}

void TaskPool::RemoveTask(const std::shared_ptr<ITask>& task) {
    auto it = std::find(_Pool.begin(), _Pool.end(), task);
    if (it != _Pool.end()) _Pool.erase(it);
}

void TaskPool::Shuffle() {
    RandomUtils::Shuffle(_Pool);
}

const std::vector<std::shared_ptr<ITask>>& TaskPool::GetTasksOfType(ITaskEnum kind) {
    auto& list = _Cache[kind];
    list.clear();
    for (const auto& task : _Pool)
        if (task->TaskType() == kind && !task->IsAccepted()) list.push_back(task);
    // With three tasks of a kind and two taken, only the free one is returned; with all three
    // taken, all three are, so a task can have several assigners.
    if (list.empty())
        for (const auto& task : _Pool)
            if (task->TaskType() == kind) list.push_back(task);
    return list;
}

std::size_t TaskPool::CountOf(ITaskEnum kind) const {
    return static_cast<std::size_t>(
        std::count_if(_Pool.begin(), _Pool.end(), [kind](const auto& t) { return t->TaskType() == kind; }));
}

void TaskPool::Update(double realTime) {
    for (const auto& task : _Pool)
        if (task->TaskType() == ITaskEnum::NemesisMoveToPlayerTask)
            static_cast<NemesisMoveToPlayerTask&>(*task).Update(realTime);
}

BehaviorResult BorrowTicket::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    _MyResuit = BehaviorResult::Failure;
    if (!_TaskPool) return _MyResuit;
    // A copy: accepting a task changes which tasks are free.
    const auto& tasks = _TaskPool->GetTasksOfType(_TaskEnum);
    _Candidates.assign(tasks.begin(), tasks.end());
    for (const auto& task : _Candidates) {
        if (!task->CanBeBorrowed(data, blackBoard)) continue;
        // Released only after a yes, so a bot that finds nothing keeps its old task. The old and
        // new task can be the same one when all are taken; removing the bot first lets AddAssigner
        // list it again and restore ACCEPTED_TASK. The copy in previous keeps the task alive while
        // RemoveAssigner clears the blackboard's reference to it.
        if (auto* held = blackBoard.GetClass<std::shared_ptr<ITask>>(AIBlackboardValue::ACCEPTED_TASK))
            if (auto previous = held->Value) previous->RemoveAssigner(data, blackBoard);
        _Ticket = task;
        task->AcceptTask(data, blackBoard);
        _MyResuit = BehaviorResult::Success;
        break;
    }
    _Candidates.clear();
    return _MyResuit;
}

void BorrowTicket::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    // Before the first successful Execute there is no ticket and nothing to undo.
    if (_Ticket) _Ticket->RemoveAssigner(data, blackBoard);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::BotTask)
FOX_TYPE(fox::battle::ai::TargetNodeTask)
FOX_TYPE(fox::battle::ai::MoveToRandomTask)
FOX_TYPE(fox::battle::ai::CapturePointTask)
FOX_TYPE(fox::battle::ai::NemesisMoveToPlayerTask)
FOX_TYPE(fox::battle::ai::TaskPool)
FOX_TYPE(fox::battle::ai::BorrowTicket)

FOX_TYPE(fox::battle::ai::ITask)
