/*
 * Names one item of one unit by a pair of shared ids, stored as a keyed record.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// One item of one unit, by integer ids.
class UnitItemDescriptor : public rt::Object {
    FOX_CLASS(UnitItemDescriptor, "GameServerProtocol.Sources.Conversion.UnitItemDescriptor", rt::Object)
public:
    UnitItemDescriptor() = default;
    UnitItemDescriptor(std::shared_ptr<fox::protocol::IdIntData> unitIntId,
                       std::shared_ptr<fox::protocol::IdIntData> itemId)
        : UnitIntId(std::move(unitIntId)), ItemId(std::move(itemId)) {}

    // Comparing these pointers directly compares addresses, not numbers, so two descriptors with
    // equal ids can hold different pointers. Both are null after default construction.
    std::shared_ptr<fox::protocol::IdIntData> UnitIntId;
    std::shared_ptr<fox::protocol::IdIntData> ItemId;
    FOX_RECORD(UnitItemDescriptor, FOX_KEY(0, UnitIntId), FOX_KEY(1, ItemId))
};

}  // namespace fox::protocol
