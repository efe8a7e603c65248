#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the unit belongs to the local player. Travels as an empty record.
class CurrentClientData : public rt::Object, public IData {
    FOX_CLASS(CurrentClientData, "CommonProtocol.Data.CurrentClientData", rt::Object, IData)
public:
    CurrentClientData() = default;
    explicit CurrentClientData(bool isCurrent) : _IsCurrent(isCurrent) {}

    bool _IsCurrent = false;

    bool IsCurrent() const { return _IsCurrent; }
    FOX_RECORD(CurrentClientData)
};

}  // namespace fox::shared::protocol
