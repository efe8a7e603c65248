#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "match-network/protocol/loadout/LoadoutSource.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/definitions/Definitions.h"

namespace fox::matchnet::loadout {

// A content folder's loadout source for the peers, which have no engine to load the client's assets:
// the definitions ("definitions/"), the rules' items module over them, the items' default upgrades
// ("ItemConfigs/ItemNames.json" and each named item's "ItemConfigs/<name>/*.json" whose "Config" is
// "ItemDefaultUpgradesConfig") and the activator each gameplay definition names (the "$type" of
// "<path>.json"), read as the client reads the same assets.
class ContentLoadout {
public:
    // std::runtime_error when the definitions cannot be loaded; an unreadable item config or activator
    // asset is logged and counts as none.
    static std::shared_ptr<const ContentLoadout> Load(const std::filesystem::path& content);

    const std::shared_ptr<shared::Definitions>& Definitions() const { return definitions_; }
    const std::shared_ptr<const LoadoutSource>& Source() const { return source_; }
    // A new player's inventory by the definitions' defaults, made afresh at each call.
    std::shared_ptr<shared::protocol::Inventory> DefaultInventory() const;

private:
    std::shared_ptr<shared::Definitions> definitions_;
    std::shared_ptr<const LoadoutSource> source_;
    rt::Bytes default_inventory_;
};

}  // namespace fox::matchnet::loadout
