/*
 * Presents an opened case's cells through the general reward interface, so that code handling
 * rewards can list them without knowing about cases.
 */
#include "shared-logic/records/CompleteCaseData.h"

namespace fox::shared {

// Builds a new vector on each call, so a caller may reorder or trim it without changing the case.
// The pointers still lead to the case's own cells, and a change made through them shows in the
// case.
std::vector<std::shared_ptr<IRewardItem>> CompleteCaseData::RewardItems() const {
    std::vector<std::shared_ptr<IRewardItem>> items;
    // A null list has no begin or end to walk, so it gives the same answer as an empty one.
    if (CompleteCellData.IsNull()) return items;
    // Each cell pointer converts to its IRewardItem base and shares ownership, so the items stay
    // alive even if the case goes first. Order and duplicates are kept, and a null cell stays a
    // null item.
    items.assign(CompleteCellData->begin(), CompleteCellData->end());
    return items;
}

}  // namespace fox::shared
