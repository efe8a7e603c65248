#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend {

// How often one offer of the offers tab was seen, and the matches since it became visible.
class OfferLocalInfo : public rt::Object {
    FOX_CLASS(OfferLocalInfo, "FG.Analytics.OfferLocalInfo", rt::Object)
public:
    rt::Nullable<std::string> OfferId;
    // Decimal text of the offer's creation time in whole seconds since 1970.
    rt::Nullable<std::string> UniqueId;
    std::int32_t ViewsTotal = 0;
    std::int32_t MatchesSinceVisible = 0;
    FOX_RECORD(OfferLocalInfo, FOX_KEY(0, OfferId), FOX_KEY(1, UniqueId), FOX_KEY(2, ViewsTotal),
               FOX_KEY(3, MatchesSinceVisible))
};

}  // namespace fox::backend
