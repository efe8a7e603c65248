#pragma once

#include "battle/common/movement/BattleUIButtonView.h"

namespace fox::battle::movement {

// The heal button: its activating phase lasts as long as the heal's ticks.
class HealBattleUIView final : public BattleUIButtonView {
    FOX_CLASS(HealBattleUIView, "Gameplay.UI.HealBattleUIView", BattleUIButtonView)
public:
    void Init(const std::shared_ptr<shared::protocol::ItemDefinitionData>& definitions,
              const std::shared_ptr<rt::Object>& consumableData) override;
    bool SupportsActivatingPhase() const override { return true; }
    float ActivatingTime() const override { return _ActivatingTime; }

    float _ActivatingTime = 0;
};

}  // namespace fox::battle::movement
