#pragma once

#include <cstdint>
#include <memory>

#include "battle/bots/brain/CharacterRotator.h"
#include "battle/bots/brain/IBehavior.h"
#include "battle/bots/brain/NoiseProcessor.h"
#include "engine/core/Ref.h"

namespace fox::battle::ai {

// A rotating behaviour: the bot's configuration and its camera host view, looked up once.
class AimBehaviour : public rt::Object, public IBehavior, public CharacterRotator {
    FOX_CLASS(AimBehaviour, "GamePlay.AI.Behaviors.AimBehaviour", rt::Object, IBehavior)
public:
    BehaviorResult _MyResult = BehaviorResult::None;

protected:
    AimBehaviour(std::shared_ptr<BotDataConfig> config, const char* noiseKey);
    engine::Transform* View(BotControlDataGroup& data);

    std::shared_ptr<BotDataConfig> _DataConfig;
    NoiseProcessor _NoiseProcessor;

private:
    engine::Ref<engine::Transform> _View;
    bool viewLooked_ = false;
};

// Turns to the nearest enemy in weapon range, and holds running while it does.
class AimToEnemyBody final : public AimBehaviour {
    FOX_CLASS(AimToEnemyBody, "GamePlay.AI.Behaviors.AimToEnemyBody", AimBehaviour)
public:
    explicit AimToEnemyBody(std::shared_ptr<BotDataConfig> config)
        : AimBehaviour(std::move(config), "AimToEnemyBody") {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;
};

// Looks at the next waypoint when no enemy is seen, else levels the view.
class AimForward final : public AimBehaviour {
    FOX_CLASS(AimForward, "GamePlay.AI.Behaviors.AimForward", AimBehaviour)
public:
    explicit AimForward(std::shared_ptr<BotDataConfig> config) : AimBehaviour(std::move(config), nullptr) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;
};

// While holding a point: watches the first bend of the way towards an enemy spawn group.
class AimTowardsPossibleEnemy final : public AimBehaviour {
    FOX_CLASS(AimTowardsPossibleEnemy, "GamePlay.AI.Behaviors.AimTowardsPossibleEnemy", AimBehaviour)
public:
    AimTowardsPossibleEnemy(std::shared_ptr<BlackBoard> globalBB, std::shared_ptr<BotDataConfig> config)
        : AimBehaviour(std::move(config), "AimTowardsPossibleEnemy"), _GlobalBB(std::move(globalBB)) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup&) override {
        blackBoard.Clear(AIBlackboardValue::WATCH_POINT);
    }

    std::shared_ptr<BlackBoard> _GlobalBB;
    std::int32_t _ClosestNode = 0;
    float _RotationTargetXMod = 0;
};

// The last choice: the bot slowly looks left and right.
class StandRotate final : public AimBehaviour {
    FOX_CLASS(StandRotate, "GamePlay.AI.Behaviors.StandRotate", AimBehaviour)
public:
    explicit StandRotate(std::shared_ptr<BotDataConfig> config)
        : AimBehaviour(std::move(config), "StandRotate") {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}
};

}  // namespace fox::battle::ai
