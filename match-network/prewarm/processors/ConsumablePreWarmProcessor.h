#pragma once

#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// One throw-away copy of the first-aid kit model in the active scene, so that its meshes and
// materials are made before the battle.
class ConsumablePreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(ConsumablePreWarmProcessor, "Common.Feature.BattlePreWarm.ConsumablePreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    static constexpr const char* kPath = "Prefabs/Consumable/CONS_FAK.1_HP";
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    void LoadAll() override;
    void LoadNextPart() override;
};

}  // namespace fox::matchnet
