#pragma once

#include <string>
#include <utility>

#include "match-network/protocol/signals/ISignal.h"
#include "runtime/Object.h"

// The developer console's signals that unit construction fires and answers.
namespace fox::battle {

class DevClearConsoleSignal final : public rt::Object, public matchnet::protocol::ISignal {
    FOX_CLASS(DevClearConsoleSignal, "DevTools.DevClearConsoleSignal", rt::Object,
              matchnet::protocol::ISignal)
};

// Asks for the list of the battle's units.
class DevGetPlayerList final : public rt::Object, public matchnet::protocol::ISignal {
    FOX_CLASS(DevGetPlayerList, "DevTools.DevGetPlayerList", rt::Object, matchnet::protocol::ISignal)
};

}  // namespace fox::battle
