/*
 * Turns blackboard entries about targets, waypoints and control points into joystick input and
 * blackboard updates, one tick at a time. The node walkers read TARGET_NODE, plan a list of
 * corners, steer to them in order and publish the current one as NEXT_WAYPOINT. The trajectory
 * behaviours share CUR_WAYPOINT: TeleportToFirstWaypoint sets it to 0, RunToNextWaypoint advances
 * it and KeepRotationIfPossible looks along it. The point behaviours start from FOCUS_POINT. A
 * behaviour whose blackboard entries are missing fails instead of waiting, so whatever fills them
 * has to run first.
 */
#include "battle/bots/movement/MovementBehaviours.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/bots/movement/PointStateInfo.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::ai {

namespace {

constexpr float Pi = 3.14159265358979f;

// A null config becomes a default-constructed one, which lets the constructors below dereference
// the result unchecked.
std::shared_ptr<BotDataConfig> OrDefault(std::shared_ptr<BotDataConfig> config) {
    return config ? std::move(config) : std::make_shared<BotDataConfig>();
}

// The base input is 0 on both axes, so the stick holds noise alone; it replaces the steering
// written earlier in the tick rather than adding to it.
void Jitter(BotControlDataGroup& data, NoiseProcessor& x, NoiseProcessor& y) {
    if (!data.MoveData) return;
    data.MoveData->Vector = shared::protocol::Vector(x.ApplyNormalizedNoise(0), y.ApplyNormalizedNoise(0));
}

}  // namespace

void SteerTowards(BotControlDataGroup& data, const engine::Vector3& position, const engine::Vector3& forward,
                  const engine::Vector3& target) {
    if (!data.MoveData) return;
    engine::Vector3 f = forward;
    engine::Vector3 v = target - position;
    // Both vectors are flattened first, so a target on a higher floor does not tilt the angle and
    // only the heading counts.
    f.y = 0;
    v.y = 0;
    const float a = engine::Vector3::SignedAngle(f, v, engine::Vector3(0, 1, 0)) * Pi / 180.0f;
    // Zero degrees lies on the stick's y axis, hence sine for x and cosine for y: straight ahead
    // gives (0, 1), a signed angle of 90 gives (1, 0) and directly behind gives (0, -1).
    data.MoveData->Vector = shared::protocol::Vector(std::sin(a), std::cos(a));
}

MoveToPoint::MoveToPoint(std::shared_ptr<BotDataConfig> config)
    : _BotDataConfig(OrDefault(std::move(config))) {
    // Made with its noise as the other movers are, though walking a path applies none.
    _NoiseProcessorX = NoiseProcessor(_BotDataConfig->NoiseLibrary.GetNoise("MoveToPoint.X"));
}

// Draws the delay until the next re-plan evenly between the two config limits: with 2 and 5, a
// random value of 0.5 gives 3.5 seconds.
void MoveToPoint::DrawResetTime() {
    const float min = _BotDataConfig->MinNavTime;
    const float max = _BotDataConfig->MaxNavTime;
    _ResetTime = min + static_cast<float>(RandomUtils::rng().NextDouble()) * (max - min);
}

BehaviorResult MoveToPoint::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    return Step(blackBoard, data, engine::Time::deltaTime());
}

BehaviorResult MoveToPoint::Step(BlackBoard& blackBoard, BotControlDataGroup& data, float deltaTime) {
    // HoldCurrentPosition needs TARGET_POS to be set while this needs it empty, so the two do not
    // run in the same situation. Critical damage stops both.
    if (!blackBoard.IsEmpty(AIBlackboardValue::TARGET_POS) ||
        !blackBoard.IsEmpty(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED))
        return _MyResult = BehaviorResult::Failure;
    // The countdown runs only on ticks that pass the check above, so time spent aiming does not
    // use up the current plan.
    _ResetTime -= deltaTime;
    engine::Transform* root = data.RootTransform();
    if (!root) return _MyResult = BehaviorResult::Failure;
    const engine::Vector3 p = root->position();
    const auto target = blackBoard.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE);
    if (!target) return _MyResult = BehaviorResult::Failure;
    // A new target node re-plans at once, an unchanged one only when the countdown has gone below
    // zero. _ResetTime starts at 0, and the node starts at a value meant to match no real one, so
    // the first step plans as well.
    if (target->Node != _ProcessedNode.Node || _ResetTime < 0) {
        _ProcessedNode = *target;
        _Corners.clear();
        if (auto path = Nodes::PathFidingAlgorithms::CalculatePath(p, target->Node)) _Corners = path->corners;
        // When no path starts at the exact position, the bot's closest graph node is tried as the
        // start before giving up.
        if (_Corners.empty() && data.NavigationData)
            if (auto path = Nodes::PathFidingAlgorithms::CalculatePath(data.NavigationData->ClosestNode,
                                                                       target->Node))
                _Corners = path->corners;
        if (_Corners.empty()) return _MyResult = BehaviorResult::Failure;
        _CornerIndex = 0;
        blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT, _Corners[0]);
        DrawResetTime();
    }
    // Reached on the tick after the last corner was passed, because the step that passes it still
    // returns Running. The index is rewound and the published waypoint removed, so nothing keeps
    // reading a corner that is already behind the bot.
    if (_CornerIndex >= _Corners.size()) {
        _CornerIndex = 0;
        blackBoard.Clear(AIBlackboardValue::NEXT_WAYPOINT);
        DrawResetTime();
        return _MyResult = BehaviorResult::Success;
    }
    const engine::Vector3 q = _Corners[_CornerIndex];
    // The limit is compared with a squared distance that includes height: a setting of 4 counts a
    // corner as reached within 2 units. On the tick a corner is reached only the index and
    // NEXT_WAYPOINT move on; steering to the new corner begins with the next tick.
    if (static_cast<double>((q - p).sqrMagnitude()) > _BotDataConfig->MinDistanceToNavPoint) {
        SteerTowards(data, p, root->forward(), q);
    } else if (++_CornerIndex < _Corners.size()) {
        blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT, _Corners[_CornerIndex]);
    }
    return _MyResult = BehaviorResult::Running;
}

void MoveToPoint::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    // The impossible node number differs from any real target, which forces the next Step to plan
    // afresh even if the task's node is the same as before.
    _ProcessedNode = TargetNode{std::numeric_limits<std::int32_t>::max(), NodeType::None};
    if (data.MoveData) data.MoveData->Vector = shared::protocol::Vector(0, 0);
    blackBoard.Clear(AIBlackboardValue::NEXT_WAYPOINT);
}

HoldCurrentPosition::HoldCurrentPosition(std::shared_ptr<BotDataConfig> config)
    : _BotDataConfig(OrDefault(std::move(config))) {
    _NoiseProcessorX = NoiseProcessor(_BotDataConfig->NoiseLibrary.GetNoise("HoldCurrentPosition.X"));
    _NoiseProcessorY = NoiseProcessor(_BotDataConfig->NoiseLibrary.GetNoise("HoldCurrentPosition.Y"));
}

BehaviorResult HoldCurrentPosition::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    if (blackBoard.IsEmpty(AIBlackboardValue::TARGET_POS) ||
        blackBoard.GetStruct<bool>(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED).has_value())
        return _MyResult = BehaviorResult::Failure;
    Jitter(data, _NoiseProcessorX, _NoiseProcessorY);
    return _MyResult = BehaviorResult::Running;
}

StandStill::StandStill(std::shared_ptr<BotDataConfig> config) {
    auto c = OrDefault(std::move(config));
    _NoiseProcessorX = NoiseProcessor(c->NoiseLibrary.GetNoise("StandStill.X"));
    _NoiseProcessorY = NoiseProcessor(c->NoiseLibrary.GetNoise("StandStill.Y"));
}

// Reads nothing from the blackboard and succeeds on every call, which is what lets it serve as a
// fallback.
BehaviorResult StandStill::Execute(BlackBoard&, BotControlDataGroup& data, EventPool*) {
    Jitter(data, _NoiseProcessorX, _NoiseProcessorY);
    return _MyResult = BehaviorResult::Success;
}

namespace {

// Compares each ground axis on its own and ignores height, so the accepted area is a square:
// offsets of 0.08 and 0.09 count as reached although the straight distance is about 0.12.
bool Reached(const engine::Vector3& a, const engine::Vector3& b) {
    return std::fabs(a.x - b.x) <= 0.1f && std::fabs(a.z - b.z) <= 0.1f;
}

// Gives null both when the blackboard has no trajectory and when the stored reference is empty, so
// callers need a single check. The pointer is borrowed; the blackboard entry keeps the reference.
BotTrajectoryView* TrajectoryOf(const BlackBoard& blackBoard) {
    auto* value = blackBoard.GetClass<engine::Ref<BotTrajectoryView>>(AIBlackboardValue::TRAJECTORY);
    return value ? value->Value.get() : nullptr;
}

}  // namespace

BehaviorResult MoveToPointIfNoEnemies::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                               EventPool*) {
    const auto target = blackBoard.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE);
    if (!target || !blackBoard.IsEmpty(AIBlackboardValue::CURRENT_ENEMIES))
        return _MyResult = BehaviorResult::Failure;
    // There is no re-plan timer here: the corners stay as planned until the target node changes or
    // Reset puts the impossible node back.
    if (target->Node != _ProcessedNode.Node) {
        _ProcessedNode = *target;
        _Corners.clear();
        if (data.NavigationData)
            if (auto path = Nodes::PathFidingAlgorithms::CalculatePath(data.NavigationData->ClosestNode,
                                                                       target->Node))
                _Corners = path->corners;
        if (_Corners.empty()) return _MyResult = BehaviorResult::Failure;
        _CornerIndex = 0;
        blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT, _Corners[0]);
    }
    if (_CornerIndex < _Corners.size()) {
        engine::Transform* root = data.RootTransform();
        // A missing transform yields None, not Failure, and leaves the plan and the corner index
        // as they are for the next tick.
        if (!root) return _MyResult = BehaviorResult::None;
        const engine::Vector3 p = root->position();
        if (Reached(p, _Corners[_CornerIndex])) {
            if (++_CornerIndex < _Corners.size())
                blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT,
                                                     _Corners[_CornerIndex]);
        } else {
            SteerTowards(data, p, root->forward(), _Corners[_CornerIndex]);
        }
        return _MyResult = BehaviorResult::Running;
    }
    // The index stays past the end, so further calls with the same target keep succeeding without
    // planning or walking again.
    blackBoard.Clear(AIBlackboardValue::NEXT_WAYPOINT);
    return _MyResult = BehaviorResult::Success;
}

void MoveToPointIfNoEnemies::Reset(BlackBoard&, BotControlDataGroup& data) {
    _ProcessedNode = TargetNode{std::numeric_limits<std::int32_t>::max(), NodeType::None};
    if (data.MoveData) data.MoveData->Vector = shared::protocol::Vector(0, 0);
}

BehaviorResult TeleportToFirstWaypoint::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                                EventPool*) {
    BotTrajectoryView* trajectory = TrajectoryOf(blackBoard);
    if (data.IsDead() || !trajectory) return _MyResult = BehaviorResult::Failure;
    // A trajectory without a usable first waypoint is removed from the blackboard, which makes the
    // other trajectory behaviours fail too instead of working on it.
    if (trajectory->WaypointView.empty() || !trajectory->WaypointView.front()) {
        blackBoard.Clear(AIBlackboardValue::TRAJECTORY);
        return _MyResult = BehaviorResult::Failure;
    }
    // This index is the starting signal for RunToNextWaypoint and KeepRotationIfPossible; both
    // fail while it is absent.
    blackBoard.SetStruct<int>(AIBlackboardValue::CUR_WAYPOINT, 0);
    if (engine::Transform* root = data.RootTransform())
        root->set_position(trajectory->WaypointView.front()->transform()->position());
    return _MyResult = BehaviorResult::Success;
}

void TeleportToFirstWaypoint::Reset(BlackBoard& blackBoard, BotControlDataGroup&) {
    blackBoard.Clear(AIBlackboardValue::CUR_WAYPOINT);
}

BehaviorResult KeepRotationIfPossible::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                               EventPool*) {
    _LastCalledTime = engine::Time::time();
    const auto index = blackBoard.GetStruct<int>(AIBlackboardValue::CUR_WAYPOINT);
    if (data.IsDead() || !index) return _MyResult = BehaviorResult::Failure;
    const auto watch = blackBoard.GetStruct<engine::Vector3>(AIBlackboardValue::WATCH_POINT);
    // The watch point is computed once per waypoint, and that tick does not rotate; turning starts
    // on the next call, when the stored point is found and the index is unchanged.
    if (!watch || *index != _LastWayPoint) {
        BotTrajectoryView* trajectory = TrajectoryOf(blackBoard);
        if (!trajectory) return _MyResult = BehaviorResult::Failure;
        const auto& points = trajectory->WaypointView;
        // A stale index or a destroyed waypoint gives nothing to look along.
        if (*index < 0 || static_cast<std::size_t>(*index) >= points.size() ||
            !points[static_cast<std::size_t>(*index)])
            return _MyResult = BehaviorResult::Failure;
        const engine::Transform* w = points[static_cast<std::size_t>(*index)]->transform();
        // A point 100 units ahead keeps the look nearly parallel to the waypoint's facing while
        // the bot moves: standing 2 units to the side changes the direction by only about 1
        // degree. A waypoint at (5, 0, 0) facing +z gives (5, 0, 100).
        blackBoard.SetStruct<engine::Vector3>(AIBlackboardValue::WATCH_POINT,
                                              w->position() + w->forward() * 100.0f);
        _LastWayPoint = *index;
    } else if (engine::Transform* view = View(data)) {
        engine::Vector3 d = *watch - view->position();
        d.y = 0;
        RotateToPoint(*view, d.normalized(), data, _RotationSpeedMod);
    }
    return _MyResult = BehaviorResult::Running;
}

void KeepRotationIfPossible::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    // Without a watch point the next Execute computes it again, even if the waypoint index has not
    // changed.
    blackBoard.Clear(AIBlackboardValue::WATCH_POINT);
    if (engine::Transform* view = View(data)) {
        // The view's own level heading is passed as the goal, so the look settles where it already
        // points instead of going on towards the old watch point.
        engine::Vector3 f = view->forward();
        f.y = 0;
        RotateToPoint(*view, f.normalized(), data, _RotationSpeedMod);
    }
}

BehaviorResult RunToNextWaypoint::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    BotTrajectoryView* trajectory = TrajectoryOf(blackBoard);
    const auto index = blackBoard.GetStruct<int>(AIBlackboardValue::CUR_WAYPOINT);
    engine::Transform* root = data.RootTransform();
    if (data.IsDead() || !trajectory || !index || !root) return _MyResult = BehaviorResult::Failure;
    const auto& points = trajectory->WaypointView;
    if (*index < 0 || static_cast<std::size_t>(*index) >= points.size() ||
        !points[static_cast<std::size_t>(*index)])
        return _MyResult = BehaviorResult::Failure;
    WaypointView* w = points[static_cast<std::size_t>(*index)].get();
    const engine::Vector3 p = root->position();
    const engine::Vector3 q = w->transform()->position();
    if (Reached(p, q)) {
        const float now = engine::Time::time();
        // Resting takes several ticks. With RestTime 3 and arrival at time 10, the first tick sets
        // _AwakeTime to 13, later ticks hold the stick at zero, and the first tick at 13 or after
        // moves on. A waypoint without rest is passed on the arrival tick. A bot pushed away while
        // resting steers back, and its deadline stands.
        if (w->RestTime > 0 || _Rested) {
            if (!_Rested) {
                _Rested = true;
                _AwakeTime = now + w->RestTime;
                return _MyResult = BehaviorResult::Running;
            }
            if (_AwakeTime > now) {
                if (data.MoveData) data.MoveData->Vector = shared::protocol::Vector(0, 0);
                return _MyResult = BehaviorResult::Running;
            }
        }
        // Must be cleared before the index advances, or the next waypoint would be taken as
        // already rested at and its own RestTime skipped.
        _Rested = false;
        // With three waypoints, index 1 becomes 2, but index 2 has no successor and the entry is
        // removed. This tick still reports Running; the missing index makes the next one fail,
        // which ends the run.
        if (static_cast<std::size_t>(*index) + 1 < points.size())
            blackBoard.SetStruct<int>(AIBlackboardValue::CUR_WAYPOINT, *index + 1);
        else
            blackBoard.Clear(AIBlackboardValue::CUR_WAYPOINT);
        return _MyResult = BehaviorResult::Running;
    }
    SteerTowards(data, p, root->forward(), q);
    return _MyResult = BehaviorResult::Running;
}

void RunToNextWaypoint::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    blackBoard.Clear(AIBlackboardValue::CUR_WAYPOINT);
    _Rested = false;
    _AwakeTime = 0;
    if (data.MoveData) data.MoveData->Vector = shared::protocol::Vector(0, 0);
}

BehaviorResult WaitForPointCapture::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                            EventPool* eventPool) {
    _MyResult = BehaviorResult::Running;
    const auto focus = blackBoard.GetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT);
    if (!focus) return _MyResult = BehaviorResult::Failure;
    // Without an event pool no capture can be noticed, so the behaviour simply keeps waiting.
    if (!eventPool) return _MyResult;
    const std::int32_t id = data.IdData ? data.IdData->Id : -1;
    const std::int32_t team = data.TeamData ? data.TeamData->Index : -1;
    for (const auto& event : eventPool->GetEventsOfType<PointCapturedEvent>()) {
        const auto& readers = event->Readers();
        // Events are shared between readers, so each bot marks them under its own id and leaves
        // them unread for the others. Bots without id data share -1.
        if (std::find(readers.begin(), readers.end(), id) != readers.end()) continue;
        // Marked before the test, so captures of other points or by other teams are not examined
        // again on later ticks. Events after a match stay unread because of the break.
        event->MarkAsRead(id);
        if (event->PointIndex == *focus && event->Team && *event->Team == team) {
            // Forgetting the point makes the next Execute fail until a new focus is set.
            blackBoard.Clear(AIBlackboardValue::FOCUS_POINT);
            _MyResult = BehaviorResult::Success;
            break;
        }
    }
    return _MyResult;
}

BehaviorResult SelectNodeInPoint::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    const auto focus = blackBoard.GetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT);
    auto* points =
        _GlobalBB ? _GlobalBB->GetClass<PointStaticData>(AIBlackboardValue::POINT_STATIC_DATA) : nullptr;
    if (!focus || !points) return _MyResult = BehaviorResult::Failure;
    // Without navigation data the start is -1, the same value PointStateInfo uses for a closest
    // node that is not set.
    const std::int32_t from = data.NavigationData ? data.NavigationData->ClosestNode : -1;
    for (const auto& point : points->Value) {
        if (point.ServiceNumber != *focus) continue;
        std::vector<std::int32_t> hidden;
        // Keeps only the nodes that are not lit from the bot's own node; if each one is lit, the
        // choice fails rather than settling for a visible node.
        for (std::int32_t node : point.PointsInside)
            if (!Nodes::PathFidingAlgorithms::IsLit(from, node)) hidden.push_back(node);
        if (hidden.empty()) return _MyResult = BehaviorResult::Failure;
        const auto pick = RandomUtils::rng().Next(static_cast<std::int32_t>(hidden.size()));
        blackBoard.SetStruct(AIBlackboardValue::TARGET_NODE,
                             TargetNode{hidden[static_cast<std::size_t>(pick)], NodeType::DefendableNode});
        return _MyResult;
    }
    return _MyResult = BehaviorResult::Failure;
}

BehaviorResult TrackEnemiesAtPoint::Execute(BlackBoard& blackBoard, BotControlDataGroup&, EventPool*) {
    const auto focus = blackBoard.GetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT);
    if (!blackBoard.IsEmpty(AIBlackboardValue::CURRENT_ENEMIES) || !focus)
        return _MyResult = BehaviorResult::Failure;
    // Two levels can be missing: the blackboard entry itself, and the map pointer stored in it.
    // The map belongs to the point service, so it is only read here.
    auto* full = _GlobalBB ? _GlobalBB->GetClass<PointFullData>(AIBlackboardValue::POINT_FULL_DATA) : nullptr;
    if (!full || !full->Value) return _MyResult = BehaviorResult::Failure;
    auto it = full->Value->find(*focus);
    // A focus point that is absent from the map counts as not paused.
    return _MyResult = it != full->Value->end() && it->second.IsCapturingPaused ? BehaviorResult::Success
                                                                                : BehaviorResult::Failure;
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::MoveToPoint)
FOX_TYPE(fox::battle::ai::HoldCurrentPosition)
FOX_TYPE(fox::battle::ai::StandStill)
FOX_TYPE(fox::battle::ai::MoveToPointIfNoEnemies)
FOX_TYPE(fox::battle::ai::KeepRotationIfPossible)
FOX_TYPE(fox::battle::ai::TeleportToFirstWaypoint)
FOX_TYPE(fox::battle::ai::RunToNextWaypoint)
FOX_TYPE(fox::battle::ai::WaitForPointCapture)
FOX_TYPE(fox::battle::ai::SelectNodeInPoint)
FOX_TYPE(fox::battle::ai::TrackEnemiesAtPoint)
