/*
 * Declares the request that enters a player in the league under an identifier, with a name and
 * social account.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Registers the player in the league.
class LeagueRegisterRequest : public rt::Object {
    FOX_CLASS(LeagueRegisterRequest, "S.LeagueRegisterRequest", rt::Object)
public:
    rt::Guid PlayerId;
    rt::Nullable<std::string> Name;
    // Nullable, so a player without a social account can be sent.
    rt::Nullable<std::string> FacebookId;
    FOX_RECORD(LeagueRegisterRequest, FOX_KEY(0, PlayerId), FOX_KEY(1, Name), FOX_KEY(2, FacebookId))
};

}  // namespace fox::S
