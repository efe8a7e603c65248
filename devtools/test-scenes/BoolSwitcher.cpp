/*
 * Sets the caller's flag from one exact comparison, then fires a hint through the bus for an
 * unknown word; without a bus the hint is dropped.
 */
#include "devtools/test-scenes/BoolSwitcher.h"

#include "battle/common/signals/DevConsoleSignals.h"

namespace fox::devtools {

void BoolSwitcher::ProcessCommand(const std::string& word, bool& result) const {
    result = word == "on";
    if (!result && word != "off" && _SignalBus)
        _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(std::string(kHint)));
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::BoolSwitcher)
