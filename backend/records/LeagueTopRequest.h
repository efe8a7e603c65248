/*
 * Declares the league top request, with the same two fields and keys as LeagueGlobalTopRequest;
 * only the type differs.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the league top.
class LeagueTopRequest : public rt::Object {
    FOX_CLASS(LeagueTopRequest, "S.LeagueTopRequest", rt::Object)
public:
    rt::Guid PlayerId;
    std::int32_t Amount = 0;
    FOX_RECORD(LeagueTopRequest, FOX_KEY(0, PlayerId), FOX_KEY(1, Amount))
};

}  // namespace fox::S
