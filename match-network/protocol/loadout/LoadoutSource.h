#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/loadout/GamePlayRecords.h"
#include "runtime/Dictionary.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::matchnet::loadout {

// What a unit's loadout is built from: the item definitions, the items' configs and the gameplay
// activators. The client fills it from its items and item-config services and its loaded activator
// assets; the peers from the content folder (ContentLoadout).
struct LoadoutSource {
    using DefinitionMap = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>;

    // Every item definition by definition id, in the items module's order, and the wrapper over them.
    DefinitionMap Definitions;
    shared::DefinitionsWrapper Wrapper;
    // An item's configs by the definition id its DefIdData names (its default upgrades among them); null
    // for none.
    std::function<std::shared_ptr<protocol::ItemConfigsContainer>(const std::string& definitionId)>
        ItemConfigs;
    // The kind of the activator a gameplay definition names; nothing when it names none that can be found.
    std::function<std::optional<GamePlayKind>(const shared::ItemGamePlayDef& def)> KindOf;
};

}  // namespace fox::matchnet::loadout
