#pragma once

#include <optional>
#include <string>

#include "peers/backend/Charges.h"

namespace fox::rt {
class Object;
}

namespace fox::peers {

class GrantCommand;

// What the contract screen's purchases cost, for the batch's charges: starting a contract its
// Price in soft currency, a slot for sale (its unlock, or the slot item the menu adds) the slot
// item's ItemCurrencyDef. An advert's unlock is backed by no charge.
class ContractCharges {
public:
    static constexpr const char* kContractCurrency = "CURRENCY_SOFT";

    // The price of a contract command or a contract slot's count change (a command's record or a
    // routed signal) the rules would carry out; none for anything else.
    static std::optional<ItemPrice> PriceOf(const rt::Object& recordOrSignal,
                                            shared::SharedLogicCore& engine);
    // For a contract command PriceOf finds no price for: what it lacks ("price to charge" for a
    // contract without a price; nothing to say of an advert's unlock, which its advert outcome backs);
    // none for what is no contract command.
    static std::optional<std::string> UnchargeableOf(const rt::Object& recordOrSignal,
                                                     shared::SharedLogicCore& engine);

    // Rows' bare tests: a start into a slot that is not empty (or no slot), or of the contract the
    // current tutorial names while it is the initial tutorial and still open; an unlock of a slot neither for
    // sale nor for an advert, or of no slot.
    static bool StartsNothingOrFree(const GrantCommand& command, shared::SharedLogicCore& engine);
    static bool UnlocksNoSlot(const GrantCommand& command, shared::SharedLogicCore& engine);
};

}  // namespace fox::peers
