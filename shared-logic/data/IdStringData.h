#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdData.h"

namespace fox::shared::protocol {

// A unit's text id in the server data: "UNIT_", then "BOT_" for a bot, then the player's id.
class IdStringData : public IdData<rt::Nullable<std::string>> {
    FOX_CLASS(IdStringData, "CommonProtocol.Data.IdStringData", rt::Object, IData)
public:
    IdStringData() = default;
    explicit IdStringData(rt::Nullable<std::string> id) : IdData(std::move(id)) {}
    FOX_RECORD(IdStringData, FOX_KEY(0, Id))
};

}  // namespace fox::shared::protocol
