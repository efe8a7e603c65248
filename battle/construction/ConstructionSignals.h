#pragma once

#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"

// The developer console's signals that unit construction fires and answers.
namespace fox::battle {

class DevClearConsoleSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevClearConsoleSignal, "DevTools.DevClearConsoleSignal", rt::Object, core::ISignal)
};

// Asks for the list of the battle's units.
class DevGetPlayerList final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevGetPlayerList, "DevTools.DevGetPlayerList", rt::Object, core::ISignal)
};

}  // namespace fox::battle
