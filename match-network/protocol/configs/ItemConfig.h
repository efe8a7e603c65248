#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::matchnet::match {

// For each battle item, the definitions the match server needs. The keys are ItemDef records, the
// same key when their ids are equal.
class ItemConfig : public rt::Object, public IConfig {
    FOX_CLASS(ItemConfig, "GameServerProtocol.Sources.Data.Configs.ItemConfig", rt::Object, IConfig)
public:
    using DefinitionsMap = rt::Dictionary<std::shared_ptr<shared::protocol::ItemDef>,
                                          std::shared_ptr<shared::protocol::ItemDefinitionData>,
                                          shared::protocol::DefPtrHash, shared::protocol::DefPtrEqual>;
    static constexpr const char* ConfigKey = "Item";

    ItemConfig() = default;
    explicit ItemConfig(rt::Nullable<DefinitionsMap> itemNetworkDefinitions)
        : ItemNetworkDefinitions(std::move(itemNetworkDefinitions)) {}

    rt::Nullable<DefinitionsMap> ItemNetworkDefinitions;
    FOX_RECORD(ItemConfig, FOX_KEY(0, ItemNetworkDefinitions))
};

}  // namespace fox::matchnet::match
