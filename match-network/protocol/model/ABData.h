#pragma once

#include <string>
#include <unordered_map>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The A/B test flags that apply to the unit, by test name. Client-side only.
class ABData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ABData, "ABData", rt::Object, shared::protocol::IData)
public:
    std::unordered_map<std::string, bool> Flags;
    // The player is in the experiment group of the running test (the same on every device).
    bool IsInExperimental = false;

    bool IsEnabled(const std::string& test) const {
        auto it = Flags.find(test);
        return it != Flags.end() && it->second;
    }
};

}  // namespace fox::matchnet::protocol
