/*
 * Wraps the list of per-offer counters in a record of its own, so the whole list is written and
 * read as one value.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/records/OfferLocalInfo.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend {

// The offer analytics' stored list, kept under "OFFERS_LOCAL_INFO_KEY".
class OfferLocalInfoContainer : public rt::Object {
    FOX_CLASS(OfferLocalInfoContainer, "FG.Analytics.OfferLocalInfoContainer", rt::Object)
public:
    // Has no initializer, so a new container holds null, not an empty list; create the vector
    // before appending.
    rt::Nullable<std::vector<std::shared_ptr<OfferLocalInfo>>> OfferLocalInfos;
    FOX_RECORD(OfferLocalInfoContainer, FOX_KEY(0, OfferLocalInfos))
};

}  // namespace fox::backend
