#pragma once

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// The string id of a unit in the server data.
class IdStringData : public rt::Object, public IData {
    FOX_CLASS(IdStringData, "CommonProtocol.Data.IdStringData", rt::Object, IData)
public:
    IdStringData() = default;
    explicit IdStringData(rt::Nullable<std::string> id) : Id(std::move(id)) {}

    rt::Nullable<std::string> Id;
    FOX_RECORD(IdStringData, FOX_KEY(0, Id))
};

}  // namespace fox::protocol
