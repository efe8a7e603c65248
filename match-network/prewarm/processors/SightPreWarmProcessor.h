/*
 * Holds sight views by type, along with the host they are parented to. Loading fills the map and
 * callers read it through Sights.
 */
#pragma once

#include <map>

#include "core/ui/battle/SightView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// One inactive sight view per sight type.
class SightPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(SightPreWarmProcessor, "Common.Feature.BattlePreWarm.SightPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    // Types that failed to load are absent, so look up with find or check for a missing key.
    const std::map<core::SightType, engine::Ref<core::SightView>>& Sights() const { return sights_; }

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    engine::Ref<engine::GameObject> _Host;
    std::map<core::SightType, engine::Ref<core::SightView>> sights_;
};

}  // namespace fox::matchnet
