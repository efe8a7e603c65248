#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/PersonType.h"

namespace fox::shared::protocol {

// First- or third-person view; a forced third person wins. Travels as an empty record, so a decoded one
// is in third person.
class PersonData : public rt::Object, public IData {
    FOX_CLASS(PersonData, "CommonProtocol.Data.PersonData", rt::Object, IData)
public:
    PersonData() = default;
    explicit PersonData(bool isFpv) { SetIsFPV(isFpv); }

    bool ForceTPV = false;
    bool _isFPV = false;

    bool IsFPV() const { return _isFPV; }
    void SetIsFPV(bool value) { _isFPV = value && !ForceTPV; }
    shared::protocol::PersonType PersonType() const {
        return _isFPV ? shared::protocol::PersonType::First : shared::protocol::PersonType::Third;
    }
    FOX_RECORD(PersonData)
};

}  // namespace fox::shared::protocol
