#pragma once

#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/ItemConfigsExtension.h"

namespace fox::matchnet {

// The config access of the protocol layer with the folds over the client's own config records.
struct ItemConfigsExtension : matchnet::protocol::ItemConfigsExtension {
    // The aiming depth with the upgrades' aiming configs folded in.
    static float GetDepth(const ItemAimingConfig& aimingConfig,
                          const matchnet::protocol::ItemList* upgrades) {
        return Fold<ItemAimingConfig>(aimingConfig.Depth, upgrades,
                                      [](const ItemAimingConfig& config) { return config.Depth; });
    }
};

}  // namespace fox::matchnet
