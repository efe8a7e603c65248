#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/signals/SignalBus.h"
#include "runtime/Object.h"

namespace fox::devtools {

// Reads the on/off word of a developer switch: "on" is true, anything else false; a word that is
// neither "on" nor "off" also prints a hint to the console. Exact and case-sensitive.
class BoolSwitcher final : public rt::Object {
    FOX_CLASS(BoolSwitcher, "GamePlay.Test.BoolSwitcher", rt::Object)
public:
    static constexpr std::string_view kHint = "If you want enable, print 'on', otherwise print 'off'";

    explicit BoolSwitcher(std::shared_ptr<core::SignalBus> bus) : _SignalBus(std::move(bus)) {}
    void ProcessCommand(const std::string& word, bool& result) const;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::devtools
