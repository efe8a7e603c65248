#include "battle/bots/movement/MovementBehaviours.h"

#include <cmath>
#include <utility>

#include "battle/bots/containers/RandomUtils.h"
#include "battle/bots/navigation/PathFidingAlgorithms.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::ai {

namespace {

constexpr float Pi = 3.14159265358979f;

std::shared_ptr<BotDataConfig> OrDefault(std::shared_ptr<BotDataConfig> config) {
    return config ? std::move(config) : std::make_shared<BotDataConfig>();
}

void Jitter(BotControlDataGroup& data, NoiseProcessor& x, NoiseProcessor& y) {
    if (!data.MoveData) return;
    data.MoveData->Vector = protocol::Vector(x.ApplyNormalizedNoise(0), y.ApplyNormalizedNoise(0));
}

}  // namespace

void SteerTowards(BotControlDataGroup& data, const engine::Vector3& position, const engine::Vector3& forward,
                  const engine::Vector3& target) {
    if (!data.MoveData) return;
    engine::Vector3 f = forward;
    engine::Vector3 v = target - position;
    f.y = 0;
    v.y = 0;
    const float a = engine::Vector3::SignedAngle(f, v, engine::Vector3(0, 1, 0)) * Pi / 180.0f;
    data.MoveData->Vector = protocol::Vector(std::sin(a), std::cos(a));
}

MoveToPoint::MoveToPoint(std::shared_ptr<BotDataConfig> config)
    : _BotDataConfig(OrDefault(std::move(config))) {
    // Made with its noise as the other movers are, though walking a path applies none.
    _NoiseProcessorX = NoiseProcessor(_BotDataConfig->NoiseLibrary.GetNoise("MoveToPoint.X"));
}

void MoveToPoint::DrawResetTime() {
    const float min = _BotDataConfig->MinNavTime;
    const float max = _BotDataConfig->MaxNavTime;
    _ResetTime = min + static_cast<float>(RandomUtils::rng().NextDouble()) * (max - min);
}

BehaviorResult MoveToPoint::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    return Step(blackBoard, data, engine::Time::deltaTime());
}

BehaviorResult MoveToPoint::Step(BlackBoard& blackBoard, BotControlDataGroup& data, float deltaTime) {
    if (!blackBoard.IsEmpty(AIBlackboardValue::TARGET_POS) ||
        !blackBoard.IsEmpty(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED))
        return _MyResult = BehaviorResult::Failure;
    _ResetTime -= deltaTime;
    engine::Transform* root = data.RootTransform();
    if (!root) return _MyResult = BehaviorResult::Failure;
    const engine::Vector3 p = root->position();
    const auto target = blackBoard.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE);
    if (!target) return _MyResult = BehaviorResult::Failure;
    if (target->Node != _ProcessedNode.Node || _ResetTime < 0) {
        _ProcessedNode = *target;
        _Corners.clear();
        if (auto path = Nodes::PathFidingAlgorithms::CalculatePath(p, target->Node)) _Corners = path->corners;
        if (_Corners.empty() && data.NavigationData)
            if (auto path = Nodes::PathFidingAlgorithms::CalculatePath(data.NavigationData->ClosestNode,
                                                                       target->Node))
                _Corners = path->corners;
        if (_Corners.empty()) return _MyResult = BehaviorResult::Failure;
        _CornerIndex = 0;
        blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT, _Corners[0]);
        DrawResetTime();
    }
    if (_CornerIndex >= _Corners.size()) {
        _CornerIndex = 0;
        blackBoard.Clear(AIBlackboardValue::NEXT_WAYPOINT);
        DrawResetTime();
        return _MyResult = BehaviorResult::Success;
    }
    const engine::Vector3 q = _Corners[_CornerIndex];
    if (static_cast<double>((q - p).sqrMagnitude()) > _BotDataConfig->MinDistanceToNavPoint) {
        SteerTowards(data, p, root->forward(), q);
    } else if (++_CornerIndex < _Corners.size()) {
        blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT, _Corners[_CornerIndex]);
    }
    return _MyResult = BehaviorResult::Running;
}

void MoveToPoint::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    _ProcessedNode = TargetNode{std::numeric_limits<std::int32_t>::max(), NodeType::None};
    if (data.MoveData) data.MoveData->Vector = protocol::Vector(0, 0);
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

BehaviorResult StandStill::Execute(BlackBoard&, BotControlDataGroup& data, EventPool*) {
    Jitter(data, _NoiseProcessorX, _NoiseProcessorY);
    return _MyResult = BehaviorResult::Success;
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::MoveToPoint)
FOX_TYPE(fox::battle::ai::HoldCurrentPosition)
FOX_TYPE(fox::battle::ai::StandStill)
