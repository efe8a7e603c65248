#pragma once

#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// The battle's sound libraries and the menu icon library, loaded before they are first asked for.
class LibrariesPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(LibrariesPreWarmProcessor, "Common.Feature.BattlePreWarm.LibrariesPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    void LoadAll() override;
    void LoadNextPart() override;
};

}  // namespace fox::matchnet
