#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// How many games the player has played.
class ProfileData : public rt::Object, public IData {
    FOX_CLASS(ProfileData, "CommonProtocol.Data.ProfileData", rt::Object, IData)
public:
    std::int32_t GamesPlayed = 0;
    FOX_RECORD(ProfileData, FOX_KEY(0, GamesPlayed))
};

}  // namespace fox::shared::protocol
