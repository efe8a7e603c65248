/*
 * Makes the composite base usable as an object in its own right: the base's constructors are
 * protected, and this class opens them without adding state.
 */
#pragma once

#include "platform/codec/Record.h"
#include "shared-logic/data/CompositeData.h"

namespace fox::shared::protocol {

// Any other composite.
class ComplexData : public CompositeData {
    FOX_CLASS(ComplexData, "CommonProtocol.Data.ComplexData", CompositeData)
public:
    ComplexData() = default;
    explicit ComplexData(DataList datas) : CompositeData(std::move(datas)) {}
    // The whole component list travels under key 0; the lookup caches of the base are not part of
    // the record.
    FOX_RECORD(ComplexData, FOX_KEY(0, Datas))
};

}  // namespace fox::shared::protocol
