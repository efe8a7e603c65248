/*
 * Declares a record of developer switches, made of byte-sized values that start at 0 and nullable
 * strings that start null.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend {

// The developer-mode switches the match protocol carries; a new one sets nothing.
class DevModeConfigs : public rt::Object {
    FOX_CLASS(DevModeConfigs, "DevMod.DevModeConfigs", rt::Object)
public:
    // Held as a byte, not a bool, so the type can carry values beyond 0 and 1.
    std::uint8_t DebugMode = 0;
    std::uint8_t LocalState = 0;
    rt::Nullable<std::string> MapName;
    rt::Nullable<std::string> Matchmaking;
    rt::Nullable<std::string> BackendChange;
    rt::Nullable<std::string> UserID;
    std::uint8_t GetDeviceInfo = 0;
    // Keys run from 0 to 6 in declaration order; both ends of the protocol have to agree on these
    // numbers, so renumbering changes the format.
    FOX_RECORD(DevModeConfigs, FOX_KEY(0, DebugMode), FOX_KEY(1, LocalState), FOX_KEY(2, MapName),
               FOX_KEY(3, Matchmaking), FOX_KEY(4, BackendChange), FOX_KEY(5, UserID),
               FOX_KEY(6, GetDeviceInfo))
};

}  // namespace fox::backend
