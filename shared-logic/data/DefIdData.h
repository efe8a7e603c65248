#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The id of the definition an item was made from.
class DefIdData : public rt::Object, public IData {
    FOX_CLASS(DefIdData, "CommonProtocol.Data.DefIdData", rt::Object, IData)
public:
    DefIdData() = default;
    explicit DefIdData(rt::Nullable<std::string> id) : Id(std::move(id)) {}

    // The definition the item was made from, without its level suffix.
    rt::Nullable<std::string> Id;
    FOX_RECORD(DefIdData, FOX_KEY(0, Id))
};

}  // namespace fox::shared::protocol
