#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/definitions/StringArrayWrapper.h"

namespace fox::shared {

class ItemAbilityDef : public shared::protocol::Def {
    FOX_CLASS(ItemAbilityDef, "CorvidLib.SharedLogic.ItemAbilityDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> AbilitiesString;

    ItemAbilityDef() = default;
    // Parses "Name(a, b), Other(c)" into the names [Name, Other] and the arguments [[a, b], [c]].
    explicit ItemAbilityDef(rt::Nullable<std::string> abilitiesString);

    std::vector<std::string> Abilities;
    std::vector<std::shared_ptr<StringArrayWrapper>> Arguments;

    // The text is parsed as the constructor does; the Id read with it stays.
    void FoxOnRead() {
        rt::Nullable<std::string> id = std::move(Id);
        *this = ItemAbilityDef(AbilitiesString);
        Id = std::move(id);
    }
    FOX_RECORD(ItemAbilityDef, FOX_KEY(0, Id), FOX_KEY(1, AbilitiesString))
};

}  // namespace fox::shared
