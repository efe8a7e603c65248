#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "battle/bots/brain/AimingBehaviours.h"
#include "battle/bots/brain/IBehavior.h"
#include "battle/bots/brain/NoiseProcessor.h"
#include "battle/bots/brain/TargetNode.h"
#include "battle/common/bots/Trajectories.h"
#include "engine/math/Vector3.h"

namespace fox::battle::ai {

// The bots move through the same input as the joystick: MoveData.Vector, x sideways and y forward.
// Steering writes the unit length input that turns the unit's forward towards `target` on the ground.
void SteerTowards(BotControlDataGroup& data, const engine::Vector3& position, const engine::Vector3& forward,
                  const engine::Vector3& target);

// Walks the attack state's way to the task's target node, re-planning from where the bot stands every
// MinNavTime..MaxNavTime seconds.
class MoveToPoint final : public rt::Object, public IBehavior {
    FOX_CLASS(MoveToPoint, "GamePlay.AI.Behaviors.MoveToPoint", rt::Object, IBehavior)
public:
    explicit MoveToPoint(std::shared_ptr<BotDataConfig> config);
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    // With the frame's delta time given.
    BehaviorResult Step(BlackBoard& blackBoard, BotControlDataGroup& data, float deltaTime);
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    TargetNode _ProcessedNode{std::numeric_limits<std::int32_t>::max(), NodeType::None};
    std::vector<engine::Vector3> _Corners;
    std::size_t _CornerIndex = 0;
    NoiseProcessor _NoiseProcessorX;
    std::shared_ptr<BotDataConfig> _BotDataConfig;
    float _ResetTime = 0;
    BehaviorResult _MyResult = BehaviorResult::None;

private:
    void DrawResetTime();
};

// While aiming at an enemy the bot steps about in place.
class HoldCurrentPosition final : public rt::Object, public IBehavior {
    FOX_CLASS(HoldCurrentPosition, "GamePlay.AI.Behaviors.HoldCurrentPosition", rt::Object, IBehavior)
public:
    explicit HoldCurrentPosition(std::shared_ptr<BotDataConfig> config);
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}

    NoiseProcessor _NoiseProcessorX;
    NoiseProcessor _NoiseProcessorY;
    std::shared_ptr<BotDataConfig> _BotDataConfig;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// The last choice of the attack state: no way to go, the bot stands with a little jitter.
class StandStill final : public rt::Object, public IBehavior {
    FOX_CLASS(StandStill, "GamePlay.AI.Behaviors.StandStill", rt::Object, IBehavior)
public:
    explicit StandStill(std::shared_ptr<BotDataConfig> config);
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}

    NoiseProcessor _NoiseProcessorX;
    NoiseProcessor _NoiseProcessorY;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// Walks to the target node on the cached path from the bot's node while no enemy is in sight; no brain
// uses it.
class MoveToPointIfNoEnemies final : public rt::Object, public IBehavior {
    FOX_CLASS(MoveToPointIfNoEnemies, "GamePlay.AI.Behaviors.MoveToPointIfNoEnemies", rt::Object, IBehavior)
public:
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    TargetNode _ProcessedNode{std::numeric_limits<std::int32_t>::max(), NodeType::None};
    std::vector<engine::Vector3> _Corners;
    std::size_t _CornerIndex = 0;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// The path brain's start: the bot stands on the first waypoint of its trajectory.
class TeleportToFirstWaypoint final : public rt::Object, public IBehavior {
    FOX_CLASS(TeleportToFirstWaypoint, "GamePlay.AI.Behaviors.TeleportToFirstWaypoint", rt::Object, IBehavior)
public:
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup&) override;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// Runs from waypoint to waypoint, resting where a waypoint asks; fails past the last one.
class RunToNextWaypoint final : public rt::Object, public IBehavior {
    FOX_CLASS(RunToNextWaypoint, "GamePlay.AI.Behaviors.RunToNextWaypoint", rt::Object, IBehavior)
public:
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    float _AwakeTime = 0;
    bool _Rested = false;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// The path brain's look: along the facing of the waypoint the bot runs to, far ahead.
class KeepRotationIfPossible final : public AimBehaviour {
    FOX_CLASS(KeepRotationIfPossible, "GamePlay.AI.Behaviors.KeepRotationIfPossible", AimBehaviour)
public:
    explicit KeepRotationIfPossible(std::shared_ptr<BotDataConfig> config)
        : AimBehaviour(std::move(config), nullptr) {
        _MyResult = BehaviorResult::Failure;
    }
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    float _RotationSpeedMod = 30;
    int _LastWayPoint = 999;
};

// Succeeds once the focus point is captured by the bot's team (and forgets the point then), reading
// each capture event once.
class WaitForPointCapture final : public rt::Object, public IBehavior {
    FOX_CLASS(WaitForPointCapture, "GamePlay.AI.Behaviors.WaitForPointCapture", rt::Object, IBehavior)
public:
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}
    BehaviorResult _MyResult = BehaviorResult::None;
};

// Picks a node of the focus point that the bot's node does not see; no brain uses it.
class SelectNodeInPoint final : public rt::Object, public IBehavior {
    FOX_CLASS(SelectNodeInPoint, "GamePlay.AI.Behaviors.SelectNodeInPoint", rt::Object, IBehavior)
public:
    explicit SelectNodeInPoint(std::shared_ptr<BlackBoard> globalBB) : _GlobalBB(std::move(globalBB)) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}
    std::shared_ptr<BlackBoard> _GlobalBB;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// Whether the focus point's capture is paused while no enemy is in sight; no brain uses it.
class TrackEnemiesAtPoint final : public rt::Object, public IBehavior {
    FOX_CLASS(TrackEnemiesAtPoint, "GamePlay.AI.Behaviors.TrackEnemiesAtPoint", rt::Object, IBehavior)
public:
    explicit TrackEnemiesAtPoint(std::shared_ptr<BlackBoard> globalBB) : _GlobalBB(std::move(globalBB)) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}
    std::shared_ptr<BlackBoard> _GlobalBB;
    BehaviorResult _MyResult = BehaviorResult::None;
};

}  // namespace fox::battle::ai
