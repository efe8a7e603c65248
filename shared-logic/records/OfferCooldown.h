#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// An offer that may not be offered again before a time (unix seconds).
class OfferCooldown : public rt::Object {
    FOX_CLASS(OfferCooldown, "CorvidLib.SharedLogic.Modules.OfferCooldown", rt::Object)
public:
    rt::Nullable<std::string> OfferId;
    std::int64_t EndCooldownTimestamp = 0;

    OfferCooldown() = default;
    OfferCooldown(rt::Nullable<std::string> offerId, std::int64_t endCooldownTimestamp)
        : OfferId(std::move(offerId)), EndCooldownTimestamp(endCooldownTimestamp) {}
    FOX_RECORD(OfferCooldown, FOX_KEY(0, OfferId), FOX_KEY(1, EndCooldownTimestamp))
};

}  // namespace fox::shared
