#pragma once

#include "platform/codec/ByteList.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The game modes the player chose: a list of small integers on the wire, not a bin.
class GameModeData : public rt::Object, public IData {
    FOX_CLASS(GameModeData, "CommonProtocol.Data.GameModeData", rt::Object, IData)
public:
    rt::Nullable<platform::ByteList> SelectedGameModes;
    FOX_RECORD(GameModeData, FOX_KEY(0, SelectedGameModes))
};

}  // namespace fox::shared::protocol
