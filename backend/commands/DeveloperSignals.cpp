/*
 * Finds the developer signal a command would raise and returns its name. A serialized envelope is
 * decoded first, then its command id decides where to look: the reroll is recognised by id alone,
 * a routed signal by its runtime type, a promo by the function it names. An empty string stands
 * both for an ordinary command and for one that failed to decode.
 */
#include "backend/commands/DeveloperSignals.h"

#include <array>
#include <exception>

#include "backend/commands/CommandNames.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/TypeFinder.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/SharedLogicSignals.h"

namespace fox::backend {

bool DeveloperSignals::IsDeveloperSignal(std::string_view signalTypeName) {
    static constexpr std::array<std::string_view, 5> kDeveloperSignals = {
        "GiveAllSharedLogicSignal", "UnlockAllSharedLogicSignal", "ForceShowOfferSignals",
        "ForceHideAllOfferSignals", "ConsoleCaseRewardSetTimerSignal"};
    // The comparison is exact and case-sensitive, so renaming a signal class means changing its
    // entry here too.
    for (std::string_view name : kDeveloperSignals)
        if (signalTypeName == name) return true;
    return false;
}

namespace {

// The rules signal a promo function names, as the promo module finds it; null when none.
const rt::Type* PromoSignal(const rt::Nullable<std::string>& function) {
    if (function.IsNull()) return nullptr;
    // Built once, on the first function that is not null, then kept for the run.
    static const rt::Dictionary<std::string, const rt::Type*> signals =
        shared::TypeFinder::FindPossibleSignals(shared::SharedLogicSignals::Classes());
    const rt::Type* const* found = signals.TryGetValue(*function);
    return found ? *found : nullptr;
}

template <class R>
std::int32_t CodeOf() {
    // Each record type has its own static, so the lookup by name runs once per type.
    static const std::int32_t code = shared::CommandCode::CodeByName(rt::TypeOf<R>().Name());
    return code;
}

}  // namespace

bool DeveloperSignals::IsDeveloperPromoFunction(const rt::Nullable<std::string>& function) {
    const rt::Type* signal = PromoSignal(function);
    return signal != nullptr && IsDeveloperSignal(*signal);
}

std::string DeveloperSignals::DeveloperSignalOf(const S::CommandContainer& envelope) {
    // The reroll of today's contracts is a command of its own, with no signal.
    if (envelope.CommandId == CodeOf<S::ContractModule_HardRefreshContracts>())
        return rt::TypeOf<S::ContractModule_HardRefreshContracts>().Name();
    // Must follow the reroll check, which needs no payload, and precede the promo branch, which
    // dereferences it.
    if (envelope.CommandData.IsNull()) return {};
    const rt::Type* signal = nullptr;
    try {
        if (envelope.CommandId == CodeOf<S::SignalsRouterModule_ProcessSignal>()) {
            // The reference cast throws when the routed object is not an rt::Object; the catch
            // below turns that into an empty result.
            if (auto routed = CommandNames::RoutedSignal(envelope))
                signal = &dynamic_cast<const rt::Object&>(*routed).GetType();
        } else if (envelope.CommandId == CodeOf<S::PromoModule_UsePromo>()) {
            auto record = shared::Serializer::Deserialize<S::PromoModule_UsePromo>(*envelope.CommandData);
            if (record) signal = PromoSignal(record->function);
        }
    } catch (const std::exception&) {
        return {};
    }
    // A promo function that resolves to GiveAllSharedLogicSignal yields that name; an unresolved
    // one leaves signal null and yields an empty string.
    return signal != nullptr && IsDeveloperSignal(*signal) ? signal->Name() : std::string();
}

std::string DeveloperSignals::DeveloperSignalOf(std::span<const std::uint8_t> serializedEnvelope) {
    try {
        auto envelope = shared::Serializer::Deserialize<S::CommandContainer>(serializedEnvelope);
        return envelope ? DeveloperSignalOf(*envelope) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace fox::backend
