#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Nullable.h"
#include "runtime/Type.h"

namespace fox::S {
class CommandContainer;
}

namespace fox::backend {

// The commands only developer tools send: the rules signals only the developer console sends (give
// all, unlock all, the offer overrides, the case advert timer), routed into the rules directly or
// through a promo code whose function names one, and the contract module's reroll of today's list
// (ContractModule_HardRefreshContracts). The client's command processor and the back-end
// peer tell them by this one test, without an engine.
class DeveloperSignals {
public:
    static bool IsDeveloperSignal(std::string_view signalTypeName);
    static bool IsDeveloperSignal(const rt::Type& signalType) { return IsDeveloperSignal(signalType.Name()); }
    // Whether the promo function names a developer signal, as the promo module looks it up: by its
    // console names, or by its type name when it has none.
    static bool IsDeveloperPromoFunction(const rt::Nullable<std::string>& function);
    // The developer signal a command carries (its type name), or the developer command it is (its
    // record's name), empty for any other command and for
    // bytes that do not read as a command: the rules refuse those themselves.
    static std::string DeveloperSignalOf(const S::CommandContainer& envelope);
    static std::string DeveloperSignalOf(std::span<const std::uint8_t> serializedEnvelope);
};

}  // namespace fox::backend
