#pragma once

#include <cstdint>
#include <vector>

#include "battle/rewards/KeyViewData.h"
#include "battle/rewards/RewardViews.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"

namespace fox::battle::rewards {

// The keys block of the rewarding panel: one list line per rewarded kind and the three counters.
class KeysGameController final {
public:
    explicit KeysGameController(core::Panel* rewardingPanel);

    void CreateKeys(const std::vector<KeyViewData>& keys);
    void SetKeysStorageAmount(std::int32_t available, std::int32_t limit);
    void SetKeysEarned(std::int32_t keys);
    void SetBonusKeysEarned(std::int32_t keys);

private:
    engine::Ref<GameKeysView> _KeysView;
    engine::Ref<GameKeysItemView> _KeysItemTemplate;
};

}  // namespace fox::battle::rewards
