/*
 * Declares a processor whose own state is a single progress count, as the effect instances live in
 * the effect system.
 */
#pragma once

#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Fills the effect system's instance cache, 50 instances a step.
class VisualEffectsPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(VisualEffectsPreWarmProcessor, "Common.Feature.BattlePreWarm.VisualEffectsPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    static constexpr int FRAME_LOAD_COUNT = 50;
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    // Start offset for the next batch, a multiple of FRAME_LOAD_COUNT.
    int _LoadedResourceCount = 0;
};

}  // namespace fox::matchnet
