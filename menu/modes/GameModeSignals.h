#pragma once

#include <cstdint>

#include "platform/codec/ByteList.h"
#include "runtime/Object.h"

namespace fox::menu {

// A selector line's button: its mode.
struct ChangeGMSelectionSignal {
    FOX_STRUCT(ChangeGMSelectionSignal, "Features.GameModeSelect.ChangeGMSelectionSignal")
    std::uint8_t NewGMIndex = 0;
};

// The battle button went through the mode selection: the modes the search accepts.
struct ToBattleWithModSignal {
    FOX_STRUCT(ToBattleWithModSignal, "Features.GameModeSelect.ToBattleWithModSignal")
    platform::ByteList ModIndexes;
};

}  // namespace fox::menu
