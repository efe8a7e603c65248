#pragma once

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the ranks of the player's division.
class LeagueDivisionRanksRequest : public rt::Object {
    FOX_CLASS(LeagueDivisionRanksRequest, "S.LeagueDivisionRanksRequest", rt::Object)
public:
    rt::Guid PlayerId;
    FOX_RECORD(LeagueDivisionRanksRequest, FOX_KEY(0, PlayerId))
};

}  // namespace fox::S
