#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/CachableData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/data/ItemDefinitionData.h"

namespace fox::shared::protocol {

// The definitions of an item at its current level. Travels as an empty record: the reader links it to the
// definitions again. Its own cache of definition groups is over the definitions' list as it is when
// asked (a group built once stays, as every owner's cache keeps it).
class WrappedDefinitionsData : public rt::Object, public IData, public CachableData<IDefGroup, Def> {
    FOX_CLASS(WrappedDefinitionsData, "CommonProtocol.Data.WrappedDefinitionsData", rt::Object, IData)
public:
    WrappedDefinitionsData() = default;
    explicit WrappedDefinitionsData(std::shared_ptr<ItemDefinitionData> definitions)
        : Definitions(std::move(definitions)) {}

    // The definitions of the item at its level; set by the rules, never on the wire.
    std::shared_ptr<ItemDefinitionData> Definitions;

    // The definitions' list; without definitions (or with a null list) rt::NullReferenceException.
    const ItemDefinitionData::DefList& DefinitionsList() const {
        if (!Definitions) throw rt::NullReferenceException();
        return Definitions->Objects();
    }
    const ItemDefinitionData::DefList& Objects() const override { return DefinitionsList(); }

    // The first definition that is a T; null without definitions or without such a record.
    template <class T>
    std::shared_ptr<T> Get() const {
        return Definitions ? Definitions->Get<T>() : nullptr;
    }
    FOX_RECORD(WrappedDefinitionsData)
};

}  // namespace fox::shared::protocol
