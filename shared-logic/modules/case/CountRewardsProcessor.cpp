/*
 * Checks every cell for null before reading or writing any, so a null cell throws with no count
 * changed, then sets RewardCount in place.
 */
#include "shared-logic/modules/case/CountRewardsProcessor.h"

#include <algorithm>

#include "runtime/Nullable.h"

namespace fox::shared {

void CountRewardsProcessor::Process(Cells& cells) {
    for (const std::shared_ptr<CompleteCellData>& cell : cells)
        if (!cell) throw rt::NullReferenceException();
    if (std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsEmpty(); })) return;
    for (const std::shared_ptr<CompleteCellData>& cell : cells) {
        if (cell->IsEmpty()) continue;
        // Cost 100 at RewardCost 30 gives 3; a RewardCost of 0 never becomes a divisor.
        cell->RewardCount = cell->RewardCost > 1 ? cell->Cost / cell->RewardCost : cell->Cost;
    }
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::CountRewardsProcessor)
FOX_TYPE(fox::shared::CountRewardsProcessor::PoolProcessor)
