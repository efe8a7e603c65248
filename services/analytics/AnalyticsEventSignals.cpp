/*
 * Gives currency sources the names that analytics events carry and registers the event types with
 * the runtime. The two NameOf overloads are picked by the enumeration's type, so a gain and a
 * spending each go through their own table.
 */
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

// The strings are sent as data, so renaming an enumerator should leave its string alone.
// "Contract" and "Shop" also occur among the spending names; only the event they travel in tells
// the two apart.
std::string NameOf(CurrencySourceGain source) {
    switch (source) {
        case CurrencySourceGain::Case: return "Case";
        case CurrencySourceGain::IAP: return "IAP";
        case CurrencySourceGain::BattleReward: return "BattleReward";
        case CurrencySourceGain::Contract: return "Contract";
        case CurrencySourceGain::Shop: return "Shop";
        case CurrencySourceGain::LevelUp: return "LevelUp";
    }
    // Reached by a value with no case above, such as a newly added enumerator: a value of 42 would
    // be sent as "42".
    return std::to_string(static_cast<std::int32_t>(source));
}

// Works as the overload for gains does, with its own set of names.
std::string NameOf(CurrencySourceSpent source) {
    switch (source) {
        case CurrencySourceSpent::Contract: return "Contract";
        case CurrencySourceSpent::ContractSlot: return "ContractSlot";
        case CurrencySourceSpent::Shop: return "Shop";
        case CurrencySourceSpent::Unlock: return "Unlock";
        case CurrencySourceSpent::Upgrade: return "Upgrade";
        case CurrencySourceSpent::ArsenalConsumable: return "ArsenalConsumable";
    }
    return std::to_string(static_cast<std::int32_t>(source));
}

}  // namespace fox::services::analytics

// Each event type declared in the header has its line here, in alphabetical order; a new event
// needs one as well.
FOX_TYPE(fox::services::analytics::AdWatchEventSignal)
FOX_TYPE(fox::services::analytics::BattleEndEventSignal)
FOX_TYPE(fox::services::analytics::BattleEndPerformanceEventSignal)
FOX_TYPE(fox::services::analytics::BattleEndTeamPerformanceEventSignal)
FOX_TYPE(fox::services::analytics::BattleKickEventSignal)
FOX_TYPE(fox::services::analytics::BattleRewardReceivedEventSignal)
FOX_TYPE(fox::services::analytics::BattleRookieEndTechEventSignal)
FOX_TYPE(fox::services::analytics::BattleStartEquipmentEventSignal)
FOX_TYPE(fox::services::analytics::BattleStartEventSignal)
FOX_TYPE(fox::services::analytics::CurrencyGainEventSignal)
FOX_TYPE(fox::services::analytics::CurrencySpentEventSignal)
FOX_TYPE(fox::services::analytics::EndSessionStatusEventSignal)
FOX_TYPE(fox::services::analytics::FirstCardsItemDropEventSignal)
FOX_TYPE(fox::services::analytics::InAppPurchaseEventSignal)
FOX_TYPE(fox::services::analytics::LevelUpEventSignal)
FOX_TYPE(fox::services::analytics::MatchStartEventSignal)
FOX_TYPE(fox::services::analytics::OfferShownAnalyticSignal)
FOX_TYPE(fox::services::analytics::OfferWidgetClickAnalyticSignal)
FOX_TYPE(fox::services::analytics::ProgressionStatusEventSignal)
FOX_TYPE(fox::services::analytics::ReconnectEventSignal)
FOX_TYPE(fox::services::analytics::RookieStatusEventSignal)
FOX_TYPE(fox::services::analytics::TimeToLoadEventSignal)
