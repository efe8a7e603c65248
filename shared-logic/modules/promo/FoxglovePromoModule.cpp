/*
 * Turns a promo code's function and parameter into a rules signal: the function is looked up among
 * the known signals, both texts are parsed as one console line, and the signal is created, fired
 * and then announced. An unknown function, a parse error or a signal that cannot be created is
 * logged and ends the call without an exception, so nothing is fired or announced.
 */
#include "shared-logic/modules/promo/FoxglovePromoModule.h"

#include <exception>

#include "core/di/ObjectPtr.h"
#include "shared-logic/rules/TypeFinder.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/StringToConsoleSignalParser.h"

namespace fox::shared {

void FoxglovePromoModule::OnInjected() {
    OnPromocodeExecuted.emplace(ScheduledActionCaller());
}

const rt::Dictionary<std::string, const rt::Type*>& FoxglovePromoModule::PromoSignals() {
    // The table is built on first use and kept, so later codes only pay for the lookup.
    if (!_PromoSignals) _PromoSignals = TypeFinder::FindPossibleSignals(SharedLogicSignals::Classes());
    return *_PromoSignals;
}

void FoxglovePromoModule::GivePromoBonusToPlayer(const rt::Nullable<std::string>& function,
                                                 const rt::Nullable<std::string>& parameter) {
    PromoModule::GivePromoBonusToPlayer(function, parameter);
    const std::string functionText = function.ValueOr(std::string());
    const std::string parameterText = parameter.ValueOr(std::string());

    // A null function is simply unknown here (the original's lookup would have thrown).
    const rt::Type* signalType = nullptr;
    if (function.HasValue()) {
        if (const rt::Type* const* found = PromoSignals().TryGetValue(functionText)) signalType = *found;
    }
    if (signalType == nullptr) {
        Log("There is no signal for " + functionText);
        return;
    }

    ParseResult parsed;
    try {
        // The parser takes one line, so function "F" with parameter "5" becomes "F 5"; a null
        // parameter leaves just the name and a space.
        parsed = StringToConsoleSignalParser::Parse(functionText + " " + parameterText);
    } catch (const std::exception&) {
        Log("Cant pars params for " + functionText + " and parameter " + parameterText);
        return;
    }

    std::shared_ptr<ISharedLogicSignal> signal = SharedLogicSignals::Create(*signalType, parsed.Params);
    if (!signal) {
        Log("Cant create signal for func " + functionText + " and signalName " + parsed.SignalName);
        return;
    }
    // Firing comes first: if a handler throws, the exception leaves this method and the client is
    // not told of the code.
    if (_SignalBus) _SignalBus->FireDynamicSignal(core::ToObject(signal));
    if (OnPromocodeExecuted) OnPromocodeExecuted->Schedule(signal);
}

template const rt::Type& calls::ModuleClass<FoxglovePromoModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::FoxglovePromoModule)
