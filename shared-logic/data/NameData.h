/*
 * Holds the player's display name as a component, stored and sent as given with no check on length
 * or content.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The display name of the unit's player.
class NameData : public rt::Object, public IData {
    FOX_CLASS(NameData, "CommonProtocol.Data.NameData", rt::Object, IData)
public:
    NameData() = default;
    explicit NameData(rt::Nullable<std::string> name) : Name(std::move(name)) {}

    // Null until a name is given, which differs from an empty name.
    rt::Nullable<std::string> Name;
    FOX_RECORD(NameData, FOX_KEY(0, Name))
};

}  // namespace fox::shared::protocol
