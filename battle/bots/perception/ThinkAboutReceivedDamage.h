#pragma once

#include "battle/bots/brain/IBehavior.h"

namespace fox::battle::ai {

// Turns heavy recent damage during a fight into the critical-damage flag (and fails the step).
class ThinkAboutReceivedDamage final : public rt::Object, public IBehavior {
    FOX_CLASS(ThinkAboutReceivedDamage, "GamePlay.AI.Behaviors.ThinkAboutReceivedDamage", rt::Object,
              IBehavior)
public:
    explicit ThinkAboutReceivedDamage(std::shared_ptr<BotDataConfig> config)
        : _BotDataConfig(std::move(config)) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard&, BotControlDataGroup&) override {}

    std::shared_ptr<BotDataConfig> _BotDataConfig;
    BehaviorResult _MyResult = BehaviorResult::None;
};

}  // namespace fox::battle::ai
