#pragma once

#include "runtime/Object.h"
#include "shared-logic/modules/case/ICellsProcessor.h"

namespace fox::shared {

// Turns each cell's cost into a reward count: Cost / RewardCost (the fraction dropped) when a reward
// costs more than 1, else Cost itself. Empty cells keep their values; a case of empty cells only is
// left alone.
class CountRewardsProcessor : public rt::Object, public ICellsProcessor {
    FOX_CLASS(CountRewardsProcessor, "CorvidLib.SharedLogic.Modules.CountRewardsProcessor", rt::Object,
              ICellsProcessor)
public:
    // The processor of a case's pools: they need nothing counted.
    class PoolProcessor : public rt::Object, public ICellsProcessor {
        FOX_CLASS(PoolProcessor, "CorvidLib.SharedLogic.Modules.CountRewardsProcessor+PoolProcessor",
                  rt::Object, ICellsProcessor)
    public:
        void Process(Cells&) override {}
    };

    void Process(Cells& cells) override;
};

}  // namespace fox::shared
