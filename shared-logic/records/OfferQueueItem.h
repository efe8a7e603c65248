/*
 * Holds one entry of the offer queue: which offer it is, its lifetime and group, and whether it
 * has been used.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/SlotType.h"

namespace fox::shared {

// An offer waiting to be shown, until it is used.
class OfferQueueItem : public rt::Object {
    FOX_CLASS(OfferQueueItem, "CorvidLib.SharedLogic.Modules.OfferQueueItem", rt::Object)
public:
    rt::Nullable<std::string> OfferId;
    std::int32_t Lifetime = 0;
    shared::SlotType Group = shared::SlotType::Common;
    bool IsUsed = false;

    // Leaves a blank entry: lifetime zero, group Common and not used.
    OfferQueueItem() = default;
    // Takes no used flag, so an entry made this way starts unused.
    OfferQueueItem(rt::Nullable<std::string> offerId, std::int32_t lifetime, shared::SlotType group)
        : OfferId(std::move(offerId)), Lifetime(lifetime), Group(group) {}
    // The used flag is written with the rest, so an entry that was used is still marked after
    // saving and loading.
    FOX_RECORD(OfferQueueItem, FOX_KEY(0, OfferId), FOX_KEY(1, Lifetime), FOX_KEY(2, Group),
               FOX_KEY(3, IsUsed))
};

}  // namespace fox::shared
