/*
 * Pairs a time with a DefId in a two-position array; ProfileDTO holds it at key 3 through a
 * pointer that may be null.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The title a player profile shows.
class PlayerTitle : public rt::Object {
    FOX_CLASS(PlayerTitle, "ServerShared.PlayerProfile.PlayerTitle", rt::Object)
public:
    rt::DateTime Time;
    rt::Nullable<std::string> DefId;
    FOX_RECORD(PlayerTitle, FOX_KEY(0, Time), FOX_KEY(1, DefId))
};

}  // namespace fox::S
