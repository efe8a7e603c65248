/*
 * Turns a claimed level into an allowance that the rest of the batch draws down. Claimed fills it
 * from the reward definitions of the first level the engine reports as due, and Back takes each
 * count change or unlock out of it, refusing what is not covered. Both work on the same maps, so
 * the signals must reach them in batch order.
 */
#include "peers/backend/LevelRewards.h"

#include <vector>

#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/rewardlevel/LevelRewardItems.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::peers {

void LevelRewardEvidence::Claimed(shared::SharedLogicCore& engine) {
    // Emptied before the early return, so a claim with no level due leaves nothing to draw on.
    level_.reset();
    counts_.clear();
    unlocks_.clear();
    const std::vector<std::int32_t> due = engine.Module<shared::RewardLevelModule>().GetLevelRange();
    if (due.empty() || !engine.Defs()) return;
    level_ = due.front();
    const auto nameOf = shared::ItemNamesOf(&engine.Module<shared::ItemsModule>());
    const auto& defs = *engine.Defs();
    for (const shared::LevelRewardItem& item :
         shared::LevelRewardItemsOf(defs.PlayerLevelsRewardDefs.get(),
                                    defs.PlayerLevelsGeneratedRewardDefs.get(), *level_, nameOf)
             .Items) {
        // Summed, as an item may be listed twice: 50 and 30 allow 80 in total, so a change of 50
        // leaves 30 and one of 40 is then refused.
        counts_[item.Id] += item.Count;
        unlocks_[item.Id] = true;
    }
}

Backing LevelRewardEvidence::Back(const GrantCommand& command, shared::SharedLogicCore&) {
    const std::string missing =
        level_ ? "reward of level " + std::to_string(*level_) : std::string("level reward");
    if (const auto* change = command.Signal<shared::ChangeItemCountSharedLogicSignal>()) {
        const auto it = counts_.find(change->Id.ValueOr(std::string()));
        if (it == counts_.end() || change->Amount > it->second) return Backing::No(missing);
        it->second -= change->Amount;
        return Backing::Yes();
    }
    if (const auto* unlock = command.Signal<shared::UnlockItemSharedLogicSignal>()) {
        const auto it = unlocks_.find(unlock->ItemId.ValueOr(std::string()));
        if (it == unlocks_.end() || !it->second) return Backing::No(missing);
        // The entry stays but reads false, so a second unlock of the item is refused.
        it->second = false;
        return Backing::Yes();
    }
    return Backing::No(missing);
}

}  // namespace fox::peers
