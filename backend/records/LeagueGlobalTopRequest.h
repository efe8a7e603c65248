/*
 * Declares the request for the top across leagues, made of a player and an amount.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the global league top.
class LeagueGlobalTopRequest : public rt::Object {
    FOX_CLASS(LeagueGlobalTopRequest, "S.LeagueGlobalTopRequest", rt::Object)
public:
    rt::Guid PlayerId;
    // Defaults to 0, so the caller has to set it to ask for any lines.
    std::int32_t Amount = 0;
    FOX_RECORD(LeagueGlobalTopRequest, FOX_KEY(0, PlayerId), FOX_KEY(1, Amount))
};

}  // namespace fox::S
