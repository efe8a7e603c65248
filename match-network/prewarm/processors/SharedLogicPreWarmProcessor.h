#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Runs the item-count signal's whole handling path once, with a zero change, before the battle needs it.
class SharedLogicPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(SharedLogicPreWarmProcessor, "Common.Feature.BattlePreWarm.SharedLogicPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    SharedLogicPreWarmProcessor(std::shared_ptr<core::IResourceLoaderService> loader,
                                std::shared_ptr<core::SignalBus> bus)
        : BattlePreWarmProcessBase(std::move(loader)), _SignalBus(std::move(bus)) {}

    void LoadAll() override;
    void LoadNextPart() override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::matchnet
